#include "verification/tables/VerificateurContenuDeCours.h"

#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurContenuDeCours_Base)
TLX_CLASS_IMPL(TVerificateurContenuDeCours)
TLX_VERIFICATEUR_TABLE(TVerificateurContenuDeCours, TXiContenuDeCours)

void TVerificateurContenuDeCours_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroCategorie"});
}
