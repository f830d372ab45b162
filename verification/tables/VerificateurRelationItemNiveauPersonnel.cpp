#include "verification/tables/VerificateurRelationItemNiveauPersonnel.h"

#include "tables/competences/TableBrv_RelationItemNiveauPersonnel.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationItemNiveauPersonnel_Base)
TLX_CLASS_IMPL(TVerificateurRelationItemNiveauPersonnel)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationItemNiveauPersonnel, TXiRelationItemNiveauPersonnel)

void TVerificateurRelationItemNiveauPersonnel_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroPersonnel", u"NumeroRelationItemNiveau", u"NumeroClasse"});
}
