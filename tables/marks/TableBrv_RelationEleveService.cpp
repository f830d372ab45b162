#include "tables/marks/TableBrv_RelationEleveService.h"

#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TXiRelationEleveService_Base)
TLX_CLASS_IMPL(TXiRelationEleveService)

TXiRelationEleveService_Base::TXiRelationEleveService_Base(TXiEleve* AEleves,
                                                           TXiRelationPeriodeNotationService* AReglages)
    : FEleves(AEleves), FReglages(AReglages) {
    IndexEleveReglage = DeclarerIndex(true, {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"});
    IndexReglageEleve = DeclarerIndex(false, {u"NumeroRelationPeriodeNotationService", u"NumeroEleve"});
}

void TXiRelationEleveService_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FReglages) DeclarerReferencement(u"NumeroRelationPeriodeNotationService", FReglages, false);
}
