#include "tables/references/TableBrv_RelationFamille.h"

#include "tables/references/TableBrv_SousFamille.h"

TLX_CLASS_IMPL(TXiRelationFamille_Base)
TLX_CLASS_IMPL(TXiRelationFamille)

TXiRelationFamille_Base::TXiRelationFamille_Base(const TTablesElementsFamille& AElements, TXiFamille* AFamilles,
                                                 TXiSousFamille* ASousFamilles)
    : FElements(AElements), FFamilles(AFamilles), FSousFamilles(ASousFamilles) {
    IndexSousFamilleElementGenre =
        DeclarerIndex(true, {u"NumeroSousFamille", u"NumeroElement", u"GenreFamilleElement"});
    IndexElementGenreFamille = DeclarerIndex(false, {u"NumeroElement", u"GenreFamilleElement", u"NumeroFamille"});
    IndexElementGenre = DeclarerIndex(false, {u"NumeroElement", u"GenreFamilleElement"});
    IndexFamille = DeclarerIndex(false, {u"NumeroFamille"});
}

void TXiRelationFamille_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FFamilles) DeclarerReferencement(u"NumeroFamille", FFamilles, false);
    if (FSousFamilles) DeclarerReferencement(u"NumeroSousFamille", FSousFamilles, false);
    // The tables of the kinds come from the base's genre association.
    DeclarerReferencementParGenre<TypeGenreFamille>(u"NumeroElement", u"GenreFamilleElement", false);
}

uint32_t TXiRelationFamille::ChercherRelation(uint32_t ASousFamille, uint32_t AElement, TypeGenreFamille AGenre) {
    TypeRelationFamille cle{};
    cle.NumeroSousFamille = ASousFamille;
    cle.NumeroElement = AElement;
    cle.GenreFamilleElement = AGenre;
    return IndexSousFamilleElementGenre->Chercher(cle);
}

std::vector<uint32_t> TXiRelationFamille::RelationsDeLElement(uint32_t AElement, TypeGenreFamille AGenre) {
    TypeRelationFamille cle{};
    cle.NumeroElement = AElement;
    cle.GenreFamilleElement = AGenre;
    return IndexElementGenreFamille->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiRelationFamille::RelationsDeLaFamilleEtDuGenre(uint32_t AFamille, TypeGenreFamille AGenre) {
    std::vector<uint32_t> numeros;
    for (auto parcours = GetEnumerator(); parcours.Suivant();)
        if (parcours.Article().NumeroFamille == AFamille && parcours.Article().GenreFamilleElement == AGenre)
            numeros.push_back(parcours.Numero());
    return numeros;
}

std::vector<uint32_t> TXiRelationFamille::RelationsDeLElementDansLaFamille(uint32_t AFamille, uint32_t AElement,
                                                                          TypeGenreFamille AGenre) {
    std::vector<uint32_t> numeros;
    for (uint32_t relation : RelationsDeLElement(AElement, AGenre))
        if (GetArticleExistant(relation)->Contenu().NumeroFamille == AFamille) numeros.push_back(relation);
    return numeros;
}
