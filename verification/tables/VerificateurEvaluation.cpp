#include "verification/tables/VerificateurEvaluation.h"

#include "tables/competences/TableBrv_Evaluation.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurEvaluation_Base)
TLX_CLASS_IMPL(TVerificateurEvaluation)
TLX_VERIFICATEUR_TABLE(TVerificateurEvaluation, TXiEvaluation)

void TVerificateurEvaluation_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroIndividu", u"NumeroService", u"NumeroRessource", u"NumeroMatiere"});
}
