#include "verification/tables/VerificateurRelationClassePilierDeCompetence.h"

#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationClassePilierDeCompetence_Base)
TLX_CLASS_IMPL(TVerificateurRelationClassePilierDeCompetence)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationClassePilierDeCompetence, TXiRelationClassePilierDeCompetence)

void TVerificateurRelationClassePilierDeCompetence_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroClasse", u"NumeroPilierDeCompetence", u"NumeroPalier"});
}
