#include "tables/internships/TableBrv_RelationStagePeriodeNotation.h"

#include "tables/internships/TableBrv_Stage.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"

TLX_CLASS_IMPL(TXiRelationStagePeriodeNotation_Base)
TLX_CLASS_IMPL(TXiRelationStagePeriodeNotation)

TXiRelationStagePeriodeNotation_Base::TXiRelationStagePeriodeNotation_Base(TXiPeriodeNotation* APeriodes,
                                                                           TXiStage* AStages)
    : FPeriodes(APeriodes), FStages(AStages) {
    IndexStagePeriode = DeclarerIndex(true, {u"NumeroStage", u"NumeroPeriodeNotation"});
    IndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiRelationStagePeriodeNotation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeNotation", FPeriodes, false);
    if (FStages) DeclarerReferencement(u"NumeroStage", FStages, false);
}

uint32_t TXiRelationStagePeriodeNotation::NumeroDeRelation(uint32_t AStage, uint32_t APeriode) {
    TypeRelationStagePeriodeNotation cle{};
    cle.NumeroStage = AStage;
    cle.NumeroPeriodeNotation = APeriode;
    return IndexStagePeriode->Chercher(cle);
}

std::vector<uint32_t> TXiRelationStagePeriodeNotation::PeriodesDuStage(uint32_t AStage) {
    std::vector<uint32_t> periodes;
    for (uint32_t relation : RelationsDuStage(AStage))
        periodes.push_back(GetArticle(relation, 2)->Contenu().NumeroPeriodeNotation);
    return periodes;
}
