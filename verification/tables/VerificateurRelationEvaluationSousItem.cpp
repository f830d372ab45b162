#include "verification/tables/VerificateurRelationEvaluationSousItem.h"

#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationEvaluationSousItem_Base)
TLX_CLASS_IMPL(TVerificateurRelationEvaluationSousItem)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEvaluationSousItem, TXiRelationEvaluationSousItem)

void TVerificateurRelationEvaluationSousItem_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEvaluation", u"NumeroSousItem", u"NumeroCompetence"});
}
