#pragma once
// The marking periods an internship is taken into account in, each once.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiPeriodeNotation;
class TXiStage;

struct TypeRelationStagePeriodeNotation {
    uint32_t Ident;
    uint32_t NumeroStage;
    uint32_t NumeroPeriodeNotation;
};
TLX_RECORD(TypeRelationStagePeriodeNotation, Ident, NumeroStage, NumeroPeriodeNotation)

class TXiRelationStagePeriodeNotation_Base : public TXiClientServeur<TypeRelationStagePeriodeNotation> {
    TLX_CLASS(TXiRelationStagePeriodeNotation_Base, TXiClientServeur<TypeRelationStagePeriodeNotation>)
public:
    TXiRelationStagePeriodeNotation_Base(TXiPeriodeNotation* APeriodes, TXiStage* AStages);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationStagePeriodeNotation>* IndexStagePeriode; // unique
    TIndexComparaison<TypeRelationStagePeriodeNotation>* IndexPeriode;

protected:
    TXiPeriodeNotation* FPeriodes;
    TXiStage* FStages;
};

class TXiRelationStagePeriodeNotation : public TXiRelationStagePeriodeNotation_Base {
    TLX_CLASS(TXiRelationStagePeriodeNotation, TXiRelationStagePeriodeNotation_Base)
public:
    using TXiRelationStagePeriodeNotation_Base::TXiRelationStagePeriodeNotation_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationStagePeriodeNotation(FPeriodes, FStages);
    }

    // 0 when none.
    uint32_t NumeroDeRelation(uint32_t AStage, uint32_t APeriode);
    // By period.
    std::vector<uint32_t> RelationsDuStage(uint32_t AStage) {
        return NumerosParChamp(IndexStagePeriode, &TypeRelationStagePeriodeNotation::NumeroStage, AStage);
    }
    std::vector<uint32_t> RelationsDeLaPeriode(uint32_t APeriode) {
        return NumerosParChamp(IndexPeriode, &TypeRelationStagePeriodeNotation::NumeroPeriodeNotation,
                               APeriode);
    }
    // The periods of RelationsDuStage, in its order.
    std::vector<uint32_t> PeriodesDuStage(uint32_t AStage);
};
