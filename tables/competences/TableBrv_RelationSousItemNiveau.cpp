#include "tables/competences/TableBrv_RelationSousItemNiveau.h"

TLX_CLASS_IMPL(TXiRelationSousItemNiveau_Base)
TLX_CLASS_IMPL(TXiRelationSousItemNiveau)

TXiRelationSousItemNiveau_Base::TXiRelationSousItemNiveau_Base(TXiClientServeur_* ACompetences,
                                                               TXiClientServeur_* ANiveaux)
    : FCompetences(ACompetences), FNiveaux(ANiveaux) {
    IndexNiveauSousItem = DeclarerIndex(true, {u"NumeroNiveau", u"NumeroSousItem"});
    IndexSousItem = DeclarerIndex(false, {u"NumeroSousItem"});
}

void TXiRelationSousItemNiveau_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCompetences) DeclarerReferencement(u"NumeroSousItem", FCompetences, false);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, false);
}
