#include "verification/tables/VerificateurRelationSessionDeStageRessource.h"

#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationSessionDeStageRessource_Base)
TLX_CLASS_IMPL(TVerificateurRelationSessionDeStageRessource)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationSessionDeStageRessource, TXiRelationSessionDeStageRessource)

void TVerificateurRelationSessionDeStageRessource_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSessionDeStage", u"NumeroRessource"});
}
