#include "verification/tables/VerificateurRelationStageProfesseur.h"

#include "tables/internships/TableBrv_RelationStageProfesseur.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationStageProfesseur_Base)
TLX_CLASS_IMPL(TVerificateurRelationStageProfesseur)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationStageProfesseur, TXiRelationStageProfesseur)

void TVerificateurRelationStageProfesseur_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroStage", u"NumeroProfesseur"});
}
