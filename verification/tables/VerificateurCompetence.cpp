#include "verification/tables/VerificateurCompetence.h"

#include "tables/competences/TableBrv_Competence.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurCompetence_Base)
TLX_CLASS_IMPL(TVerificateurCompetence)
TLX_VERIFICATEUR_TABLE(TVerificateurCompetence, TXiCompetence)

void TVerificateurCompetence_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroElementPilierDeCompetence"});
}
