#include "tables/competences/TableBrv_RelationItemNiveauPersonnel.h"

TLX_CLASS_IMPL(TXiRelationItemNiveauPersonnel_Base)
TLX_CLASS_IMPL(TXiRelationItemNiveauPersonnel)

TXiRelationItemNiveauPersonnel_Base::TXiRelationItemNiveauPersonnel_Base(
    TXiClientServeur_* AClasses, TXiClientServeur_* APersonnels, TXiClientServeur_* ARelationsItemNiveau)
    : FClasses(AClasses), FPersonnels(APersonnels), FRelationsItemNiveau(ARelationsItemNiveau) {
    IndexPersonnelRelationClasse =
        DeclarerIndex(true, {u"NumeroPersonnel", u"NumeroRelationItemNiveau", u"NumeroClasse"});
    IndexRelationClasse = DeclarerIndex(false, {u"NumeroRelationItemNiveau", u"NumeroClasse"});
    IndexClasse = DeclarerIndex(false, {u"NumeroClasse"});
}

void TXiRelationItemNiveauPersonnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, true);
    if (FPersonnels) DeclarerReferencement(u"NumeroPersonnel", FPersonnels, false);
    if (FRelationsItemNiveau) DeclarerReferencement(u"NumeroRelationItemNiveau", FRelationsItemNiveau, false);
}
