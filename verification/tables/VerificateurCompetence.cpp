#include "verification/tables/VerificateurCompetence.h"

#include "tables/competences/TableBrv_Competence.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurCompetence_Base)
TLX_CLASS_IMPL(TVerificateurCompetence)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeCompetence)
TLX_VERIFICATEUR_TABLE(TVerificateurCompetence, TXiCompetence)

void TVerificateurCompetence_Base::AjouterVerificateurs() {
    DeclarerCorrecteur(new TCorrecteurSuppressionDeCompetence(u"NumeroElementPilierDeCompetence"));
}
