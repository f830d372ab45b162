#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"

#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"
#include "tables/homework/TableBrv_TravailAFaire.h"

TLX_CLASS_IMPL(TXiRelationCahierDeTexteElement_Base)
TLX_CLASS_IMPL(TXiRelationCahierDeTexteElement)

TXiRelationCahierDeTexteElement_Base::TXiRelationCahierDeTexteElement_Base(
    TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus,
    TXiRelationDossierProgressionElement* AElementsDossiers, TXiTravailAFaire* ATravaux)
    : FCahiers(ACahiers), FContenus(AContenus), FElementsDossiers(AElementsDossiers), FTravaux(ATravaux) {
    IndexCahierGenreElement =
        DeclarerIndex(true, {u"NumeroCahierDeTexte", u"GenreElementCDT", u"NumeroElementCDT"});
    IndexCahierGenreOrdre = DeclarerIndex(false, {u"NumeroCahierDeTexte", u"GenreElementCDT", u"Ordre"});
    IndexGenreElement = DeclarerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"});
    IndexElementDossier = DeclarerIndex(false, {u"NumeroRelationDossierProgressionElement"});
}

void TXiRelationCahierDeTexteElement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCahiers) DeclarerReferencement(u"NumeroCahierDeTexte", FCahiers, false);
    if (FElementsDossiers)
        DeclarerReferencement(u"NumeroRelationDossierProgressionElement", FElementsDossiers, true);
    DeclarerReferencementParGenre<TypeGenreElementCDT>(u"NumeroElementCDT", u"GenreElementCDT", false);
}

uint32_t TXiRelationCahierDeTexteElement::NumeroDeRelation(uint32_t ACahier, TypeGenreElementCDT AGenre,
                                                           uint32_t AElement) {
    TypeRelationCahierDeTexteElement cle{};
    cle.NumeroCahierDeTexte = ACahier;
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = AElement;
    return IndexCahierGenreElement->Chercher(cle);
}

std::vector<uint32_t>
TXiRelationCahierDeTexteElement::RelationsDuCahierDeTexteDuGenre(uint32_t ACahier,
                                                                 TypeGenreElementCDT AGenre) {
    TypeRelationCahierDeTexteElement cle{};
    cle.NumeroCahierDeTexte = ACahier;
    cle.GenreElementCDT = AGenre;
    return IndexCahierGenreOrdre->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement::RelationsDeLElement(TypeGenreElementCDT AGenre,
                                                                           uint32_t AElement) {
    TypeRelationCahierDeTexteElement cle{};
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = AElement;
    return IndexGenreElement->NumerosCorrespondants(cle, 2);
}

uint32_t TXiRelationCahierDeTexteElement::NombreElements(uint32_t ACahier) {
    TypeRelationCahierDeTexteElement cle{};
    cle.NumeroCahierDeTexte = ACahier;
    return uint32_t(IndexCahierGenreElement->NombreCorrespondants(cle, 1));
}

int32_t TXiRelationCahierDeTexteElement::DernierOrdre(uint32_t ACahier, TypeGenreElementCDT AGenre) {
    const std::vector<uint32_t> relations = RelationsDuCahierDeTexteDuGenre(ACahier, AGenre);
    return relations.empty() ? -1 : OrdreDeRelation(relations.back());
}

std::vector<uint32_t>
TXiRelationCahierDeTexteElement::ElementsDuCahierDeTexteDuGenre(uint32_t ACahier,
                                                                TypeGenreElementCDT AGenre) {
    std::vector<uint32_t> elements;
    for (uint32_t relation : RelationsDuCahierDeTexteDuGenre(ACahier, AGenre))
        if (const uint32_t element = ElementDeRelation(relation)) elements.push_back(element);
    return elements;
}

uint32_t TXiRelationCahierDeTexteElement::PremierContenuDuCahierDeTexte(uint32_t ACahier) {
    const std::vector<uint32_t> contenus = ElementsDuCahierDeTexteDuGenre(ACahier, tGECDT_ContenuDeCours);
    return contenus.empty() ? 0 : contenus.front();
}

uint32_t TXiRelationCahierDeTexteElement::RelationDuCahierDeTexteIssueDe(uint32_t ACahier,
                                                                         uint32_t AElementDossier) {
    if (AElementDossier == 0) return 0;
    for (uint32_t relation : ElementsDuCahierDeTexte(ACahier))
        if (ElementDeProgressionDeRelation(relation) == AElementDossier) return relation;
    return 0;
}
