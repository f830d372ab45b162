#include "tables/competences/TableBrv_RelationEleveSousItem.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationEleveSousItem_Base)
TLX_CLASS_IMPL(TXiRelationEleveSousItem)

TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base(
    TXiClientServeur_* AEleves, TXiClientServeur_* ANiveaux, TXiClientServeur_* APersonnels,
    TXiClientServeur_* APersonnelsHistoriques, TXiClientServeur_* AProfesseurs,
    TXiClientServeur_* AProfesseursHistoriques, TXiClientServeur_* AValidations,
    TXiClientServeur_* ASousItems)
    : FEleves(AEleves), FNiveaux(ANiveaux), FPersonnels(APersonnels),
      FPersonnelsHistoriques(APersonnelsHistoriques), FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques), FValidations(AValidations), FSousItems(ASousItems) {
    IndexEleveSousItemValidation =
        DeclarerIndex(true, {u"NumeroEleve", u"NumeroSousItem", u"NumeroRelationElevePilier"});
    IndexValidationSousItemEleve =
        DeclarerIndex(false, {u"NumeroRelationElevePilier", u"NumeroSousItem", u"NumeroEleve"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
    IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
    IndexSousItem = DeclarerIndex(false, {u"NumeroSousItem"});
}

void TXiRelationEleveSousItem_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FValidations) DeclarerReferencement(u"NumeroRelationElevePilier", FValidations, false);
    if (FSousItems) DeclarerReferencement(u"NumeroSousItem", FSousItems, false);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveauDAcquisition", FNiveaux, true);
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", true);
}

std::vector<uint32_t> TXiRelationEleveSousItem::NumerosResultatsDeLIndividu(uint32_t AIndividu,
                                                                            TypeGenreIndividu AGenre) {
    TypeRelationEleveSousItem cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return IndexIndividu->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiRelationEleveSousItem::NumerosResultatsDeLIndividuEntre(uint32_t AIndividu,
                                                                                 TypeGenreIndividu AGenre,
                                                                                 TDateTime ADebut,
                                                                                 TDateTime AFin) {
    std::vector<uint32_t> numeros;
    for (uint32_t r : NumerosResultatsDeLIndividu(AIndividu, AGenre)) {
        const TDateTime date = GetArticle(r, 2)->Contenu().Date;
        if (date >= ADebut && date <= AFin) numeros.push_back(r);
    }
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}
