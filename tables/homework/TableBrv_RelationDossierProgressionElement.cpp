#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"

#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_TravailAFaire.h"

TLX_CLASS_IMPL(TXiRelationDossierProgressionElement_Base)
TLX_CLASS_IMPL(TXiRelationDossierProgressionElement)

TXiRelationDossierProgressionElement_Base::TXiRelationDossierProgressionElement_Base(
    TXiContenuDeCours* AContenus, TXiDossierProgression* ADossiers, TXiTravailAFaire* ATravaux)
    : FContenus(AContenus), FDossiers(ADossiers), FTravaux(ATravaux) {
    IndexDossierGenreElement =
        DeclarerIndex(true, {u"NumeroDossierProgression", u"GenreElementCDT", u"NumeroElementCDT"});
    IndexDossierOrdre = DeclarerIndex(false, {u"NumeroDossierProgression", u"Ordre"});
    IndexGenreElement = DeclarerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"});
}

void TXiRelationDossierProgressionElement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDossiers) DeclarerReferencement(u"NumeroDossierProgression", FDossiers, false);
    DeclarerReferencementParGenre<TypeGenreElementCDT>(u"NumeroElementCDT", u"GenreElementCDT", false);
}

std::vector<uint32_t> TXiRelationDossierProgressionElement::RelationsDeLElement(uint32_t AElement,
                                                                                TypeGenreElementCDT AGenre) {
    TypeRelationDossierProgressionElement cle{};
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = AElement;
    return IndexGenreElement->NumerosCorrespondants(cle, 2);
}

uint32_t TXiRelationDossierProgressionElement::PremiereRelationDeLElement(uint32_t AElement,
                                                                          TypeGenreElementCDT AGenre) {
    TypeRelationDossierProgressionElement cle{};
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = AElement;
    return IndexGenreElement->ChercherPremier(cle, 2);
}

int32_t TXiRelationDossierProgressionElement::DernierOrdreDuDossier(uint32_t ADossier) {
    const std::vector<uint32_t> relations = RelationsDuDossier(ADossier);
    return relations.empty() ? 0 : OrdreDeRelation(relations.back());
}

std::vector<uint32_t> TXiRelationDossierProgressionElement::RelationsDuDossierDepuisOrdre(uint32_t ADossier,
                                                                                          int32_t AOrdre) {
    std::vector<uint32_t> resultat;
    for (uint32_t relation : RelationsDuDossier(ADossier))
        if (OrdreDeRelation(relation) >= AOrdre) resultat.push_back(relation);
    return resultat;
}

std::vector<uint32_t> TXiRelationDossierProgressionElement::ElementsDuDossier(uint32_t ADossier,
                                                                              TypeGenreElementCDT AGenre) {
    std::vector<uint32_t> elements;
    for (uint32_t relation : RelationsDuDossier(ADossier)) {
        const TypeRelationDossierProgressionElement& r = Ligne(relation);
        if (r.GenreElementCDT == AGenre) elements.push_back(r.NumeroElementCDT);
    }
    return elements;
}
