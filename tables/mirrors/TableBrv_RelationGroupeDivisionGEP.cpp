#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"

#include "foundation/collections/EnsembleDe.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"

TLX_CLASS_IMPL(TXiRelationGroupeDivisionGEP_Base)
TLX_CLASS_IMPL(TXiRelationGroupeDivisionGEP)

namespace {
TypeRelationGroupeDivisionGEP CleRelationGroupeDivisionGEP(TypeGenreRelationRessourceGEP AGenre,
                                                           uint32_t AGroupe, uint32_t ADivision) {
    TypeRelationGroupeDivisionGEP cle{};
    cle.GenreRelationRessourceGEP = AGenre;
    cle.NumeroGroupe = AGroupe;
    cle.NumeroDivision = ADivision;
    return cle;
}
} // namespace

TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base(TXiDivisionGEP* ADivisions,
                                                                     TXiGroupeGEP* AGroupes)
    : FDivisions(ADivisions), FGroupes(AGroupes) {
    IndexGenreGroupeDivision =
        DeclarerIndex(true, {u"GenreRelationRessourceGEP", u"NumeroGroupe", u"NumeroDivision"});
    IndexGenreDivisionGroupe =
        DeclarerIndex(false, {u"GenreRelationRessourceGEP", u"NumeroDivision", u"NumeroGroupe"});
    IndexDivision = DeclarerIndex(false, {u"NumeroDivision"});
}

void TXiRelationGroupeDivisionGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDivisions) DeclarerReferencement(u"NumeroDivision", FDivisions, false);
    DeclarerReferencementParGenre<TypeGenreRelationRessourceGEP>(u"NumeroGroupe",
                                                                 u"GenreRelationRessourceGEP", false);
}

std::vector<uint32_t>
TXiRelationGroupeDivisionGEP::NumerosParGenreEtGroupe(uint32_t AGroupe,
                                                      TypeGenreRelationRessourceGEP AGenre) {
    return IndexGenreGroupeDivision->NumerosCorrespondants(CleRelationGroupeDivisionGEP(AGenre, AGroupe, 0),
                                                           2);
}

std::vector<uint32_t> TXiRelationGroupeDivisionGEP::PartiesDeDivision(uint32_t ADivision) {
    std::vector<uint32_t> parties;
    auto parcours = IndexGenreGroupeDivision->ParcoursDepuisCle(
        CleRelationGroupeDivisionGEP(tgr_ClassePartie, ADivision, 0), 2);
    while (parcours.Suivant() && parcours.Article().GenreRelationRessourceGEP == tgr_ClassePartie &&
           parcours.Article().NumeroGroupe == ADivision)
        parties.push_back(parcours.Article().NumeroDivision);
    return parties;
}

uint32_t TXiRelationGroupeDivisionGEP::DivisionDePartie(uint32_t APartie) {
    const uint32_t lien = IndexGenreDivisionGroupe->ChercherPremier(
        CleRelationGroupeDivisionGEP(tgr_ClassePartie, 0, APartie), 2);
    return lien != 0 ? GetArticleExistant(lien)->Contenu().NumeroGroupe : 0;
}

std::vector<uint32_t> TXiRelationGroupeDivisionGEP::PartiesDeGroupe(uint32_t AGroupe) {
    TypeEnsembleCardinal parties;
    for (uint32_t lien : NumerosLiensDeGroupe(AGroupe)) {
        TArticle<TypeRelationGroupeDivisionGEP>* article;
        if (TryGetArticle(lien, article)) parties.Add(article->Contenu().NumeroDivision);
    }
    return parties.GetItems();
}

std::vector<uint32_t> TXiRelationGroupeDivisionGEP::GroupesDeDivision(uint32_t ADivision) {
    TypeEnsembleCardinal groupes;
    for (uint32_t partie : PartiesDeDivision(ADivision))
        for (uint32_t lien : IndexGenreDivisionGroupe->NumerosCorrespondants(
                 CleRelationGroupeDivisionGEP(tgr_GroupeComposante, 0, partie), 2))
            groupes.Add(GetArticleExistant(lien)->Contenu().NumeroGroupe);
    return groupes.GetItems();
}
