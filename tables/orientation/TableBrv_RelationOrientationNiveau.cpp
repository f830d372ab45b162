#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"

#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TXiRelationOrientationNiveau_Base)
TLX_CLASS_IMPL(TXiRelationOrientationNiveau)

TXiRelationOrientationNiveau_Base::TXiRelationOrientationNiveau_Base(TXiNature* ANatures, TXiNiveau* ANiveaux,
                                                                     TXiOrientation* AOrientations)
    : FNatures(ANatures), FNiveaux(ANiveaux), FOrientations(AOrientations) {
    IndexNiveauOrientation = DeclarerIndex(true, {u"NumeroNiveau", u"NumeroOrientation"});
    IndexOrientationNiveau = DeclarerIndex(false, {u"NumeroOrientation", u"NumeroNiveau"});
    IndexNature = DeclarerIndex(false, {u"NumeroNature"});
}

void TXiRelationOrientationNiveau_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FNatures) DeclarerReferencement(u"NumeroNature", FNatures, true);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, false);
    if (FOrientations) DeclarerReferencement(u"NumeroOrientation", FOrientations, false);
}
