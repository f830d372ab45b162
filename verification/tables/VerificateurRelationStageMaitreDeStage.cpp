#include "verification/tables/VerificateurRelationStageMaitreDeStage.h"

#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationStageMaitreDeStage_Base)
TLX_CLASS_IMPL(TVerificateurRelationStageMaitreDeStage)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage)

void TVerificateurRelationStageMaitreDeStage_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroStage", u"NumeroMaitreDeStage"});
}
