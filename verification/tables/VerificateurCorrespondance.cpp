#include "verification/tables/VerificateurCorrespondance.h"

#include "tables/remaining/TableBrv_Correspondance.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurCorrespondance_Base)
TLX_CLASS_IMPL(TVerificateurCorrespondance)
TLX_VERIFICATEUR_TABLE(TVerificateurCorrespondance, TXiCorrespondance)

void TVerificateurCorrespondance_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"IdentVRT"});
}
