#include "verification/tables/VerificateurEvaluationHistorique.h"

#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurEvaluationHistorique_Base)
TLX_CLASS_IMPL(TVerificateurEvaluationHistorique)
TLX_VERIFICATEUR_TABLE(TVerificateurEvaluationHistorique, TXiEvaluationHistorique)

void TVerificateurEvaluationHistorique_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroIndividu", u"NumeroMatiere", u"NumeroNiveau", u"NumeroMatiereLVE"});
}
