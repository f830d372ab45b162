#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"

#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_Stage.h"

TLX_CLASS_IMPL(TXiRelationStageMaitreDeStage_Base)
TLX_CLASS_IMPL(TXiRelationStageMaitreDeStage)

TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base(TXiMaitreDeStage* AMaitresDeStage,
                                                                       TXiStage* AStages)
    : FMaitresDeStage(AMaitresDeStage), FStages(AStages) {
    IndexStageMaitre = DeclarerIndex(true, {u"NumeroStage", u"NumeroMaitreDeStage"});
    IndexMaitreStage = DeclarerIndex(false, {u"NumeroMaitreDeStage", u"NumeroStage"});
    IndexStageOrdre = DeclarerIndex(false, {u"NumeroStage", u"OrdreHierarchique"});
}

void TXiRelationStageMaitreDeStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMaitresDeStage) DeclarerReferencement(u"NumeroMaitreDeStage", FMaitresDeStage, false);
    if (FStages) DeclarerReferencement(u"NumeroStage", FStages, false);
}
