#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"

#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_SousItem.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationEvaluationSousItem_Base)
TLX_CLASS_IMPL(TXiRelationEvaluationSousItem)

TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base(
    TXiCompetence* ACompetences, TXiEvaluation* AEvaluations, TXiClientServeur_* AEvaluationsHistoriques,
    TXiSousItem* ASousItems)
    : FCompetences(ACompetences), FEvaluations(AEvaluations),
      FEvaluationsHistoriques(AEvaluationsHistoriques), FSousItems(ASousItems) {
    IndexEvaluationSousItem =
        DeclarerIndex(false, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroSousItem"});
    IndexSousItemEvaluation =
        DeclarerIndex(false, {u"NumeroSousItem", u"GenreEvaluation", u"NumeroEvaluation"});
    IndexEvaluationCompetence =
        DeclarerIndex(false, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroCompetence"});
    IndexCompetenceEvaluation =
        DeclarerIndex(false, {u"NumeroCompetence", u"GenreEvaluation", u"NumeroEvaluation"});
    IndexCle = DeclarerIndex(
        true, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroSousItem", u"NumeroCompetence"});
}

void TXiRelationEvaluationSousItem_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCompetences) DeclarerReferencement(u"NumeroCompetence", FCompetences, true);
    if (FSousItems) DeclarerReferencement(u"NumeroSousItem", FSousItems, true);
    DeclarerReferencementParGenre<TypeGenreEvaluation>(u"NumeroEvaluation", u"GenreEvaluation", false);
}

uint32_t TXiRelationEvaluationSousItem::ChercherRelation(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                                         uint32_t ASousItem, uint32_t ACompetence) {
    return IndexCle->Chercher(TypeRelationEvaluationSousItem{0, AGenre, AEvaluation, ASousItem, ACompetence});
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::NumerosRelationsDeLEvaluation(TypeGenreEvaluation AGenre,
                                                                                   uint32_t AEvaluation) {
    return IndexCle->NumerosCorrespondants(TypeRelationEvaluationSousItem{0, AGenre, AEvaluation, 0, 0}, 2);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::NumerosRelationsDuSousItem(uint32_t ASousItem) {
    return NumerosParChamp(IndexSousItemEvaluation, &TypeRelationEvaluationSousItem::NumeroSousItem,
                           ASousItem);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::NumerosRelationsDeLaCompetence(uint32_t ACompetence) {
    return NumerosParChamp(IndexCompetenceEvaluation, &TypeRelationEvaluationSousItem::NumeroCompetence,
                           ACompetence);
}

TypeGenreEvaluation TXiRelationEvaluationSousItem::GenreEvaluationDeRelation(uint32_t ARelation) const {
    TArticle<TypeRelationEvaluationSousItem>* article;
    return TryGetArticle(ARelation, article) ? article->Contenu().GenreEvaluation : tGE_Evaluation;
}

uint32_t TXiRelationEvaluationSousItem::NumeroEvaluationDeRelation(uint32_t ARelation) const {
    TArticle<TypeRelationEvaluationSousItem>* article;
    return TryGetArticle(ARelation, article) ? article->Contenu().NumeroEvaluation : 0;
}

bool TXiRelationEvaluationSousItem::EvaluationDeRelation(uint32_t ARelation, TypeGenreEvaluation& AGenre,
                                                         uint32_t& AEvaluation) const {
    AGenre = GenreEvaluationDeRelation(ARelation);
    AEvaluation = NumeroEvaluationDeRelation(ARelation);
    return AEvaluation != 0;
}

std::vector<uint32_t>
TXiRelationEvaluationSousItem::EvaluationsDesRelations(TypeGenreEvaluation AGenre,
                                                       const std::vector<uint32_t>& ARelations) {
    std::vector<uint32_t> evaluations;
    for (uint32_t r : ARelations) {
        TArticle<TypeRelationEvaluationSousItem>* article;
        if (!TryGetArticle(r, article) || article->Contenu().GenreEvaluation != AGenre) continue;
        const uint32_t evaluation = article->Contenu().NumeroEvaluation;
        if (std::find(evaluations.begin(), evaluations.end(), evaluation) == evaluations.end())
            evaluations.push_back(evaluation);
    }
    return evaluations;
}

namespace {

// The links among ARelations of kind AGenre, added to AResultat.
void AjouterRelationsDeGenre(const TXiRelationEvaluationSousItem& ATable, TypeGenreEvaluation AGenre,
                             const std::vector<uint32_t>& ARelations, std::vector<uint32_t>& AResultat) {
    for (uint32_t r : ARelations)
        if (ATable.GetArticle(r, 2)->Contenu().GenreEvaluation == AGenre) AResultat.push_back(r);
}

std::vector<uint32_t> CroissantsSansDoublons(std::vector<uint32_t> ANumeros) {
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
    return ANumeros;
}

} // namespace

std::vector<uint32_t>
TXiRelationEvaluationSousItem::NumerosRelationsDuSousItemDeGenre(TypeGenreEvaluation AGenre,
                                                                 uint32_t ASousItem) {
    return NumerosRelationsDesSousItemsDeGenre(AGenre, {ASousItem});
}

std::vector<uint32_t>
TXiRelationEvaluationSousItem::NumerosRelationsDeLaCompetenceDeGenre(TypeGenreEvaluation AGenre,
                                                                     uint32_t ACompetence) {
    return NumerosRelationsDesCompetencesDeGenre(AGenre, {ACompetence});
}

std::vector<uint32_t>
TXiRelationEvaluationSousItem::NumerosRelationsDesSousItemsDeGenre(TypeGenreEvaluation AGenre,
                                                                   const std::vector<uint32_t>& ASousItems) {
    std::vector<uint32_t> numeros;
    for (uint32_t s : ASousItems)
        AjouterRelationsDeGenre(*this, AGenre, NumerosRelationsDuSousItem(s), numeros);
    return CroissantsSansDoublons(std::move(numeros));
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::NumerosRelationsDesCompetencesDeGenre(
    TypeGenreEvaluation AGenre, const std::vector<uint32_t>& ACompetences) {
    std::vector<uint32_t> numeros;
    for (uint32_t c : ACompetences)
        AjouterRelationsDeGenre(*this, AGenre, NumerosRelationsDeLaCompetence(c), numeros);
    return CroissantsSansDoublons(std::move(numeros));
}

std::vector<uint32_t>
TXiRelationEvaluationSousItem::NumerosRelationsDeClassePilierEtPalier(uint32_t AClasse, uint32_t APilier,
                                                                      uint32_t APalier) {
    std::vector<uint32_t> numeros;
    if (!FEvaluations || !FSousItems || !FCompetences) return numeros;
    const std::vector<uint32_t> evaluations = FEvaluations->NumerosEvaluationsDeLaClasse(AClasse);
    if (evaluations.empty()) return numeros;
    for (uint32_t sousItem : FSousItems->NumerosSousItemsDePilierEtPalier(APilier, APalier))
        for (uint32_t evaluation : evaluations)
            if (const uint32_t r = ChercherRelation(tGE_Evaluation, evaluation, sousItem, 0); r != 0)
                numeros.push_back(r);
    for (uint32_t competence : FCompetences->NumerosCompetencesDePilierEtPalier(APilier, APalier))
        for (uint32_t evaluation : evaluations)
            if (const uint32_t r = ChercherRelation(tGE_Evaluation, evaluation, 0, competence); r != 0)
                numeros.push_back(r);
    return numeros;
}
