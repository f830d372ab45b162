#pragma once
// What an evaluation (current or past) evaluates: one link per sub-item or per competence.

#include "tables/competences/Type_GenreEvaluation.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCompetence;
class TXiEvaluation;
class TXiSousItem;

struct TypeRelationEvaluationSousItem {
    uint32_t Ident;
    TypeGenreEvaluation GenreEvaluation;
    uint32_t NumeroEvaluation; // in the table of its kind
    uint32_t NumeroSousItem;   // 0 when the link is about a competence
    uint32_t NumeroCompetence; // 0 when the link is about a sub-item
};
TLX_RECORD(TypeRelationEvaluationSousItem, Ident, GenreEvaluation, NumeroEvaluation, NumeroSousItem,
           NumeroCompetence)

class TXiRelationEvaluationSousItem_Base : public TXiClientServeur<TypeRelationEvaluationSousItem> {
    TLX_CLASS(TXiRelationEvaluationSousItem_Base, TXiClientServeur<TypeRelationEvaluationSousItem>)
public:
    // The evaluations of both kinds are reached through the genres of the base.
    TXiRelationEvaluationSousItem_Base(TXiCompetence* ACompetences, TXiEvaluation* AEvaluations,
                                       TXiClientServeur_* AEvaluationsHistoriques, TXiSousItem* ASousItems);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationEvaluationSousItem>* IndexEvaluationSousItem;
    TIndexComparaison<TypeRelationEvaluationSousItem>* IndexSousItemEvaluation;
    TIndexComparaison<TypeRelationEvaluationSousItem>* IndexEvaluationCompetence;
    TIndexComparaison<TypeRelationEvaluationSousItem>* IndexCompetenceEvaluation;
    TIndexComparaison<TypeRelationEvaluationSousItem>* IndexCle; // unique

protected:
    TXiCompetence* FCompetences;
    TXiEvaluation* FEvaluations;
    TXiClientServeur_* FEvaluationsHistoriques;
    TXiSousItem* FSousItems;
};

class TXiRelationEvaluationSousItem : public TXiRelationEvaluationSousItem_Base {
    TLX_CLASS(TXiRelationEvaluationSousItem, TXiRelationEvaluationSousItem_Base)
public:
    using TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationEvaluationSousItem(FCompetences, FEvaluations, FEvaluationsHistoriques,
                                                 FSousItems);
    }

    uint32_t ChercherRelation(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem,
                              uint32_t ACompetence);
    // By sub-item, then competence.
    std::vector<uint32_t> NumerosRelationsDeLEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation);
    std::vector<uint32_t> NumerosRelationsDuSousItem(uint32_t ASousItem);
    std::vector<uint32_t> NumerosRelationsDeLaCompetence(uint32_t ACompetence);

    // tGE_Evaluation for a missing link.
    TypeGenreEvaluation GenreEvaluationDeRelation(uint32_t ARelation) const;
    // 0 for a missing link.
    uint32_t NumeroEvaluationDeRelation(uint32_t ARelation) const;
    // True when the link names an evaluation; (tGE_Evaluation, 0) for a missing link.
    bool EvaluationDeRelation(uint32_t ARelation, TypeGenreEvaluation& AGenre, uint32_t& AEvaluation) const;
    // The distinct evaluations of the links of that kind, in the order they first appear.
    std::vector<uint32_t> EvaluationsDesRelations(TypeGenreEvaluation AGenre,
                                                  const std::vector<uint32_t>& ARelations);
    // The links of that kind, ascending.
    std::vector<uint32_t> NumerosRelationsDuSousItemDeGenre(TypeGenreEvaluation AGenre, uint32_t ASousItem);
    std::vector<uint32_t> NumerosRelationsDeLaCompetenceDeGenre(TypeGenreEvaluation AGenre,
                                                                uint32_t ACompetence);
    std::vector<uint32_t> NumerosRelationsDesSousItemsDeGenre(TypeGenreEvaluation AGenre,
                                                              const std::vector<uint32_t>& ASousItems);
    std::vector<uint32_t> NumerosRelationsDesCompetencesDeGenre(TypeGenreEvaluation AGenre,
                                                                const std::vector<uint32_t>& ACompetences);
    // The class's current evaluations on the pillar at the stage: the sub-items' links first,
    // sub-item after sub-item, then the competences', each in the order of the class's
    // evaluations.
    std::vector<uint32_t> NumerosRelationsDeClassePilierEtPalier(uint32_t AClasse, uint32_t APilier,
                                                                 uint32_t APalier);
};
