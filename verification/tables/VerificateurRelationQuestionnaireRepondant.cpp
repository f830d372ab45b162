#include "verification/tables/VerificateurRelationQuestionnaireRepondant.h"

#include "tables/questionnaires/TableBrv_RelationQuestionnaireRepondant.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationQuestionnaireRepondant_Base)
TLX_CLASS_IMPL(TVerificateurRelationQuestionnaireRepondant)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationQuestionnaireRepondant, TXiRelationQuestionnaireRepondant)

void TVerificateurRelationQuestionnaireRepondant_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroQuestionnaire", u"NumeroRepondant"});
}
