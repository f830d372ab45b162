#pragma once
// The company persons who follow an internship, each once, ranked, with their appraisal.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiMaitreDeStage;
class TXiStage;

struct TypeRelationStageMaitreDeStage {
    uint32_t Ident;
    uint32_t NumeroStage;
    uint32_t NumeroMaitreDeStage;
    String Appreciation;
    int32_t OrdreHierarchique; // rank among the internship's tutors
};
TLX_RECORD(TypeRelationStageMaitreDeStage, Ident, NumeroStage, NumeroMaitreDeStage, Appreciation,
           OrdreHierarchique)

class TXiRelationStageMaitreDeStage_Base : public TXiClientServeur<TypeRelationStageMaitreDeStage> {
    TLX_CLASS(TXiRelationStageMaitreDeStage_Base, TXiClientServeur<TypeRelationStageMaitreDeStage>)
public:
    TXiRelationStageMaitreDeStage_Base(TXiMaitreDeStage* AMaitresDeStage, TXiStage* AStages);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationStageMaitreDeStage>* IndexStageMaitre; // unique
    TIndexComparaison<TypeRelationStageMaitreDeStage>* IndexMaitreStage;
    TIndexComparaison<TypeRelationStageMaitreDeStage>* IndexStageOrdre;

protected:
    TXiMaitreDeStage* FMaitresDeStage;
    TXiStage* FStages;
};

class TXiRelationStageMaitreDeStage : public TXiRelationStageMaitreDeStage_Base {
    TLX_CLASS(TXiRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage_Base)
public:
    using TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationStageMaitreDeStage(FMaitresDeStage, FStages);
    }

    // By rank.
    std::vector<uint32_t> RelationsDuStage(uint32_t AStage) {
        return NumerosParChamp(IndexStageOrdre, &TypeRelationStageMaitreDeStage::NumeroStage, AStage);
    }
    // By internship.
    std::vector<uint32_t> RelationsDuMaitreDeStage(uint32_t AMaitreDeStage) {
        return NumerosParChamp(IndexMaitreStage, &TypeRelationStageMaitreDeStage::NumeroMaitreDeStage,
                               AMaitreDeStage);
    }
};
