#include "verification/tables/VerificateurPoleDisciplinaire.h"

#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurPoleDisciplinaire_Base)
TLX_CLASS_IMPL(TVerificateurPoleDisciplinaire)
TLX_VERIFICATEUR_TABLE(TVerificateurPoleDisciplinaire, TXiPoleDisciplinaire)

void TVerificateurPoleDisciplinaire_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroCoordinateur"});
}
