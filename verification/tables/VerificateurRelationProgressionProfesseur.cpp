#include "verification/tables/VerificateurRelationProgressionProfesseur.h"

#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationProgressionProfesseur_Base)
TLX_CLASS_IMPL(TVerificateurRelationProgressionProfesseur)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationProgressionProfesseur, TXiRelationProgressionProfesseur)

void TVerificateurRelationProgressionProfesseur_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProgression", u"NumeroProfesseur"});
}
