#include "tables/competences/TableBrv_RelationEleveElementPilier.h"

TLX_CLASS_IMPL(TXiRelationEleveElementPilier_Base)
TLX_CLASS_IMPL(TXiRelationEleveElementPilier)

TXiRelationEleveElementPilier_Base::TXiRelationEleveElementPilier_Base(TXiClientServeur_* AElements,
                                                                       TXiClientServeur_* AEleves,
                                                                       TXiClientServeur_* ANiveaux,
                                                                       TXiClientServeur_* AValidations)
    : FElements(AElements), FEleves(AEleves), FNiveaux(ANiveaux), FValidations(AValidations) {
    IndexEleveElementValidation =
        DeclarerIndex(true, {u"NumeroEleve", u"NumeroElementPilier", u"NumeroRelationElevePilier"});
    IndexValidationElementEleve =
        DeclarerIndex(false, {u"NumeroRelationElevePilier", u"NumeroElementPilier", u"NumeroEleve"});
    IndexElement = DeclarerIndex(false, {u"NumeroElementPilier"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
}

void TXiRelationEleveElementPilier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FElements) DeclarerReferencement(u"NumeroElementPilier", FElements, false);
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FValidations) DeclarerReferencement(u"NumeroRelationElevePilier", FValidations, false);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveauDAcquisition", FNiveaux, true);
}
