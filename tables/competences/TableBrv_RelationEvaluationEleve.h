#pragma once
// Each pupil's result on what an evaluation evaluates: a level, a date and an observation,
// one per link and pupil.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeRelationEvaluationEleve {
    uint32_t Ident;
    uint32_t NumeroRelationEvaluationSousItem;
    uint32_t NumeroEleve;
    uint32_t NumeroNiveauDAcquisition; // 0 for none
    TDateTime DateEvaluation;
    String Observation;
};
TLX_RECORD(TypeRelationEvaluationEleve, Ident, NumeroRelationEvaluationSousItem, NumeroEleve,
           NumeroNiveauDAcquisition, DateEvaluation, Observation)

class TXiRelationEvaluationEleve_Base : public TXiClientServeur<TypeRelationEvaluationEleve> {
    TLX_CLASS(TXiRelationEvaluationEleve_Base, TXiClientServeur<TypeRelationEvaluationEleve>)
public:
    TXiRelationEvaluationEleve_Base(TXiClientServeur_* AEleves, TXiClientServeur_* ANiveaux,
                                    TXiClientServeur_* ARelations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationEvaluationEleve>* IndexRelationEleve; // unique
    TIndexComparaison<TypeRelationEvaluationEleve>* IndexEleveRelation;
    TIndexComparaison<TypeRelationEvaluationEleve>* IndexNiveau;

protected:
    TXiClientServeur_* FEleves;
    TXiClientServeur_* FNiveaux;
    TXiClientServeur_* FRelations;
};

class TXiRelationEvaluationEleve : public TXiRelationEvaluationEleve_Base {
    TLX_CLASS(TXiRelationEvaluationEleve, TXiRelationEvaluationEleve_Base)
public:
    using TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationEvaluationEleve(FEleves, FNiveaux, FRelations);
    }

    uint32_t ChercherResultat(uint32_t ARelation, uint32_t AEleve);
    // By pupil.
    std::vector<uint32_t> NumerosResultatsDeLaRelation(uint32_t ARelation) {
        return NumerosParChamp(IndexRelationEleve,
                               &TypeRelationEvaluationEleve::NumeroRelationEvaluationSousItem, ARelation);
    }
    std::vector<uint32_t> NumerosResultatsDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveRelation, &TypeRelationEvaluationEleve::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> NumerosResultatsDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveau, &TypeRelationEvaluationEleve::NumeroNiveauDAcquisition, ANiveau);
    }
    // The pupils of the link's results, in pupil order.
    std::vector<uint32_t> ElevesDeLaRelation(uint32_t ARelation);
    // The same, ascending without repeats.
    std::vector<uint32_t> EnsembleElevesDeLaRelation(uint32_t ARelation);
};
