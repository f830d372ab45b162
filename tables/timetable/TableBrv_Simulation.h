#pragma once
// The simulations: named scenarios owned by a teacher; a teacher has one simulation of a name.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProfesseur;

struct TypeSimulation {
    uint32_t Ident;
    String Libelle;
    uint32_t NumeroProfesseur; // 0 for none
};
TLX_RECORD(TypeSimulation, Ident, Libelle, NumeroProfesseur)

class TXiSimulation_Base : public TXiClientServeur<TypeSimulation> {
    TLX_CLASS(TXiSimulation_Base, TXiClientServeur<TypeSimulation>)
public:
    explicit TXiSimulation_Base(TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSimulation>* IndexProfesseurLibelle; // unique

    // In name order.
    std::vector<uint32_t> NumerosSimulationsDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseurLibelle, &TypeSimulation::NumeroProfesseur, AProfesseur);
    }

protected:
    TXiProfesseur* FProfesseurs;
};

class TXiSimulation : public TXiSimulation_Base {
    TLX_CLASS(TXiSimulation, TXiSimulation_Base)
public:
    using TXiSimulation_Base::TXiSimulation_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSimulation(FProfesseurs); }
};
