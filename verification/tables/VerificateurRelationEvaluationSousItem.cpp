#include "verification/tables/VerificateurRelationEvaluationSousItem.h"

#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationEvaluationSousItem_Base)
TLX_CLASS_IMPL(TVerificateurRelationEvaluationSousItem)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeRelationEvaluationSousItem)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEvaluationSousItem, TXiRelationEvaluationSousItem)

void TVerificateurRelationEvaluationSousItem_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    for (const char16_t* champ : {u"NumeroEvaluation", u"NumeroSousItem", u"NumeroCompetence"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeRelationEvaluationSousItem(champ));
}
