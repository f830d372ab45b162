#include "tables/internships/TableBrv_SessionDeStageHistorique.h"

#include "tables/internships/TableBrv_TypeDeStage.h"

TLX_CLASS_IMPL(TXiSessionDeStageHistorique_Base)
TLX_CLASS_IMPL(TXiSessionDeStageHistorique)

TXiSessionDeStageHistorique_Base::TXiSessionDeStageHistorique_Base(TXiTypeDeStage* ATypesDeStage)
    : FTypesDeStage(ATypesDeStage) {
    IndexAnneeTypeLibelle = DeclarerIndex(true, {u"Annee", u"NumeroTypeDeStage", u"Libelle"});
    IndexTypeDeStage = DeclarerIndex(false, {u"NumeroTypeDeStage"});
}

void TXiSessionDeStageHistorique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FTypesDeStage) DeclarerReferencement(u"NumeroTypeDeStage", FTypesDeStage, false);
}
