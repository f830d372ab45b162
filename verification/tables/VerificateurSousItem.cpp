#include "verification/tables/VerificateurSousItem.h"

#include "tables/competences/TableBrv_SousItem.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSousItem_Base)
TLX_CLASS_IMPL(TVerificateurSousItem)
TLX_VERIFICATEUR_TABLE(TVerificateurSousItem, TXiSousItem)

void TVerificateurSousItem_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroCompetence"});
}
