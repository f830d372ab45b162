#include "tables/homework/TableBrv_RelationTravailAFaireEleve.h"

#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TXiRelationTravailAFaireEleve_Base)
TLX_CLASS_IMPL(TXiRelationTravailAFaireEleve)

TXiRelationTravailAFaireEleve_Base::TXiRelationTravailAFaireEleve_Base(TXiEleve* AEleves,
                                                                       TXiTravailAFaire* ATravaux)
    : FEleves(AEleves), FTravaux(ATravaux) {
    IndexTravailEleve = DeclarerIndex(true, {u"NumeroTravailAFaire", u"NumeroEleve"});
    IndexEleveTravail = DeclarerIndex(false, {u"NumeroEleve", u"NumeroTravailAFaire"});
    IndexDateRealisation = DeclarerIndex(false, {u"DateRealisation"});
}

void TXiRelationTravailAFaireEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FTravaux) DeclarerReferencement(u"NumeroTravailAFaire", FTravaux, false);
}
