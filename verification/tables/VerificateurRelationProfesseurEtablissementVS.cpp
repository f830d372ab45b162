#include "verification/tables/VerificateurRelationProfesseurEtablissementVS.h"

#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationProfesseurEtablissementVS_Base)
TLX_CLASS_IMPL(TVerificateurRelationProfesseurEtablissementVS)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationProfesseurEtablissementVS, TXiRelationProfesseurEtablissementVS)

void TVerificateurRelationProfesseurEtablissementVS_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProfesseur", u"NumeroEtablissement"});
}
