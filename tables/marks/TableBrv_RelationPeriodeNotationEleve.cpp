#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"

TLX_CLASS_IMPL(TXiRelationPeriodeNotationEleve_Base)
TLX_CLASS_IMPL(TXiRelationPeriodeNotationEleve)

TXiRelationPeriodeNotationEleve_Base::TXiRelationPeriodeNotationEleve_Base(TXiClientServeur_* AEleves,
                                                                           TXiClientServeur_* AMentions,
                                                                           TXiClientServeur_* APeriodes)
    : FEleves(AEleves), FMentions(AMentions), FPeriodes(APeriodes) {
    IndexElevePeriode = DeclarerIndex(true, {u"NumeroEleve", u"NumeroPeriodeNotation"});
    IndexMention = DeclarerIndex(false, {u"NumeroMention"});
    IndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiRelationPeriodeNotationEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FMentions) DeclarerReferencement(u"NumeroMention", FMentions, false);
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeNotation", FPeriodes, false);
}
