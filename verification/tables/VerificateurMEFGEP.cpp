#include "verification/tables/VerificateurMEFGEP.h"

#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurMEFGEP_Base)
TLX_CLASS_IMPL(TVerificateurMEFGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurMEFGEP, TXiMEFGEP)

void TVerificateurMEFGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroMEFStat4"});
}
