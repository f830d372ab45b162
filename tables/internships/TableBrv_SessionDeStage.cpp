#include "tables/internships/TableBrv_SessionDeStage.h"

#include "tables/internships/TableBrv_TypeDeStage.h"

TLX_CLASS_IMPL(TXiSessionDeStage_Base)
TLX_CLASS_IMPL(TXiSessionDeStage)

TXiSessionDeStage_Base::TXiSessionDeStage_Base(TXiTypeDeStage* ATypesDeStage) : FTypesDeStage(ATypesDeStage) {
    IndexTypeLibelle = DeclarerIndex(false, {u"NumeroTypeDeStage", u"Libelle"});
    IndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

void TXiSessionDeStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FTypesDeStage) DeclarerReferencement(u"NumeroTypeDeStage", FTypesDeStage, false);
}

void TXiSessionDeStage::RemplirArticleDefaut(TypeSessionDeStage& ARecord) {
    TXiSessionDeStage_Base::RemplirArticleDefaut(ARecord);
    ARecord.NumeroTypeDeStage = FTypesDeStage ? FTypesDeStage->NumeroTypeDeStageParDefaut() : 0;
}
