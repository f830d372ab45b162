#include "tables/references/TableBrv_RelationProfessionSituation.h"

#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"

TLX_CLASS_IMPL(TXiRelationProfessionSituation_Base)
TLX_CLASS_IMPL(TXiRelationProfessionSituation)

TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base(TXiProfession* AProfessions,
                                                                         TXiSituation* ASituations)
    : FProfessions(AProfessions), FSituations(ASituations) {
    IndexProfessionSituation = DeclarerIndex(true, {u"NumeroProfession", u"NumeroSituation"});
    IndexSituationProfession = DeclarerIndex(false, {u"NumeroSituation", u"NumeroProfession"});
}

void TXiRelationProfessionSituation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FProfessions) DeclarerReferencement(u"NumeroProfession", FProfessions, false);
    if (FSituations) DeclarerReferencement(u"NumeroSituation", FSituations, false);
}

uint32_t TXiRelationProfessionSituation::RelationPourProfessionEtSituation(uint32_t AProfession,
                                                                           uint32_t ASituation) {
    TypeRelationProfessionSituation cle{};
    cle.NumeroProfession = AProfession;
    cle.NumeroSituation = ASituation;
    return IndexProfessionSituation->Chercher(cle);
}
