#include "verification/tables/VerificateurRelationPalierPilierDeCompetence.h"

#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationPalierPilierDeCompetence_Base)
TLX_CLASS_IMPL(TVerificateurRelationPalierPilierDeCompetence)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence)

void TVerificateurRelationPalierPilierDeCompetence_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroPalier", u"NumeroPilierDeCompetence"});
}
