#include "tables/internships/TableBrv_DatesStage.h"

#include "tables/internships/TableBrv_Stage.h"

TLX_CLASS_IMPL(TXiDatesStage_Base)
TLX_CLASS_IMPL(TXiDatesStage)

TXiDatesStage_Base::TXiDatesStage_Base(TXiStage* AStages) : FStages(AStages) {
    IndexDebut = DeclarerIndex(false, {u"DateDebut"});
    IndexStageDebut = DeclarerIndex(false, {u"NumeroStage", u"DateDebut"});
    IndexStageFinDecroissante = DeclarerIndex(false, {u"NumeroStage", u"!DateFin"});
}

void TXiDatesStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FStages) DeclarerReferencement(u"NumeroStage", FStages, false);
}
