#include "verification/tables/VerificateurQuestionnaire.h"

#include "tables/questionnaires/TableBrv_Questionnaire.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurQuestionnaire_Base)
TLX_CLASS_IMPL(TVerificateurQuestionnaire)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeQuestionnaire)
TLX_VERIFICATEUR_TABLE(TVerificateurQuestionnaire, TXiQuestionnaire)

void TVerificateurQuestionnaire_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    for (const char16_t* champ : {u"NumeroProprietaire", u"NumeroFichierExterne"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeQuestionnaire(champ));
}
