#include "verification/tables/VerificateurEvaluation.h"

#include "tables/competences/TableBrv_Evaluation.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurEvaluation_Base)
TLX_CLASS_IMPL(TVerificateurEvaluation)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeEvaluation)
TLX_VERIFICATEUR_TABLE(TVerificateurEvaluation, TXiEvaluation)

void TVerificateurEvaluation_Base::AjouterVerificateurs() {
    for (const char16_t* champ : {u"NumeroIndividu", u"NumeroService", u"NumeroRessource", u"NumeroMatiere"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeEvaluation(champ));
}
