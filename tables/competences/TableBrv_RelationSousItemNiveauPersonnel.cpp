#include "tables/competences/TableBrv_RelationSousItemNiveauPersonnel.h"

TLX_CLASS_IMPL(TXiRelationSousItemNiveauPersonnel_Base)
TLX_CLASS_IMPL(TXiRelationSousItemNiveauPersonnel)

TXiRelationSousItemNiveauPersonnel_Base::TXiRelationSousItemNiveauPersonnel_Base(TXiClientServeur_* AClasses, TXiClientServeur_* APersonnels,
                                           TXiClientServeur_* ARelationsSousItemNiveau)
    : FClasses(AClasses), FPersonnels(APersonnels), FRelationsSousItemNiveau(ARelationsSousItemNiveau) {
    IndexPersonneRelationClasse =
        DeclarerIndex(true, {u"NumeroPersonnel", u"NumeroRelationSousItemNiveau", u"NumeroClasse"});
    IndexRelationClasse = DeclarerIndex(false, {u"NumeroRelationSousItemNiveau", u"NumeroClasse"});
    IndexClasse = DeclarerIndex(false, {u"NumeroClasse"});
}

void TXiRelationSousItemNiveauPersonnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, true);
    if (FPersonnels) DeclarerReferencement(u"NumeroPersonnel", FPersonnels, false);
    if (FRelationsSousItemNiveau) DeclarerReferencement(u"NumeroRelationSousItemNiveau", FRelationsSousItemNiveau, false);
}
