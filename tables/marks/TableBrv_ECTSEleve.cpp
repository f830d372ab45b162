#include "tables/marks/TableBrv_ECTSEleve.h"

#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TXiECTSEleve_Base)
TLX_CLASS_IMPL(TXiECTSEleve)

TXiECTSEleve_Base::TXiECTSEleve_Base(TXiEleve* AEleves, TXiRelationPeriodeNotationService* AReglages)
    : FEleves(AEleves), FReglages(AReglages) {
    IndexEleveReglage = DeclarerIndex(true, {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"});
    IndexReglage = DeclarerIndex(false, {u"NumeroRelationPeriodeNotationService"});
}

void TXiECTSEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FReglages) DeclarerReferencement(u"NumeroRelationPeriodeNotationService", FReglages, false);
}
