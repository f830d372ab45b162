#include "verification/tables/VerificateurRelationEntrepriseMetier.h"

#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationEntrepriseMetier_Base)
TLX_CLASS_IMPL(TVerificateurRelationEntrepriseMetier)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEntrepriseMetier, TXiRelationEntrepriseMetier)

void TVerificateurRelationEntrepriseMetier_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEntreprise", u"NumeroMetier"});
}
