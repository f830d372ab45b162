#include "verification/tables/VerificateurMEF.h"

#include "tables/references/TableBrv_MEF.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurMEF_Base)
TLX_CLASS_IMPL(TVerificateurMEF)
TLX_VERIFICATEUR_TABLE(TVerificateurMEF, TXiMEF)

void TVerificateurMEF_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroNiveau", u"NumeroMEFGEP"});
}
