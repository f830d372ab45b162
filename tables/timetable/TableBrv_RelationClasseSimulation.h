#pragma once
// Which classes take part in which timetable simulation: one article per class and simulation.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiSimulation;

struct TypeRelationClasseSimulation {
    uint32_t Ident;
    uint32_t NumeroSimulation;
    uint32_t NumeroClasse;
};
TLX_RECORD(TypeRelationClasseSimulation, Ident, NumeroSimulation, NumeroClasse)

class TXiRelationClasseSimulation_Base : public TXiClientServeur<TypeRelationClasseSimulation> {
    TLX_CLASS(TXiRelationClasseSimulation_Base, TXiClientServeur<TypeRelationClasseSimulation>)
public:
    TXiRelationClasseSimulation_Base(TXiClasse* AClasses, TXiSimulation* ASimulations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationClasseSimulation>* IndexClasseSimulation; // unique
    TIndexComparaison<TypeRelationClasseSimulation>* IndexSimulationClasse;

protected:
    TXiClasse* FClasses;
    TXiSimulation* FSimulations;
};

class TXiRelationClasseSimulation : public TXiRelationClasseSimulation_Base {
    TLX_CLASS(TXiRelationClasseSimulation, TXiRelationClasseSimulation_Base)
public:
    using TXiRelationClasseSimulation_Base::TXiRelationClasseSimulation_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationClasseSimulation(FClasses, FSimulations);
    }

    std::vector<uint32_t> LiensDeClasse(uint32_t AClasse) {
        return NumerosParChamp(IndexClasseSimulation, &TypeRelationClasseSimulation::NumeroClasse, AClasse);
    }
    std::vector<uint32_t> LiensDeSimulation(uint32_t ASimulation) {
        return NumerosParChamp(IndexSimulationClasse, &TypeRelationClasseSimulation::NumeroSimulation,
                               ASimulation);
    }
    // By increasing class number.
    std::vector<uint32_t> ClassesDeSimulation(uint32_t ASimulation);
};
