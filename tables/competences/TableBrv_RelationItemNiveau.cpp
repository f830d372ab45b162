#include "tables/competences/TableBrv_RelationItemNiveau.h"

TLX_CLASS_IMPL(TXiRelationItemNiveau_Base)
TLX_CLASS_IMPL(TXiRelationItemNiveau)

TXiRelationItemNiveau_Base::TXiRelationItemNiveau_Base(TXiClientServeur_* ACompetences,
                                                       TXiClientServeur_* AMatieres,
                                                       TXiClientServeur_* ANiveaux)
    : FCompetences(ACompetences), FMatieres(AMatieres), FNiveaux(ANiveaux) {
    IndexNiveauItemMatiere = DeclarerIndex(true, {u"NumeroNiveau", u"NumeroItem", u"NumeroMatiereLVE"});
    IndexItem = DeclarerIndex(false, {u"NumeroItem"});
    IndexMatiereLVE = DeclarerIndex(false, {u"NumeroMatiereLVE"});
}

void TXiRelationItemNiveau_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCompetences) DeclarerReferencement(u"NumeroItem", FCompetences, false);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiereLVE", FMatieres, true);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, false);
}
