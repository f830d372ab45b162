#include "verification/tables/VerificateurElementPilierDeCompetence.h"

#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurElementPilierDeCompetence_Base)
TLX_CLASS_IMPL(TVerificateurElementPilierDeCompetence)
TLX_VERIFICATEUR_TABLE(TVerificateurElementPilierDeCompetence, TXiElementPilierDeCompetence)

void TVerificateurElementPilierDeCompetence_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroPilierDeCompetence", u"NumeroPalier"});
}
