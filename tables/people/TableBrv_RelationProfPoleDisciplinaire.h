#pragma once
// The discipline poles of teachers. The reserved teacher may not be named.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiPoleDisciplinaire;
class TXiProfesseur;

struct TypeRelationProfPoleDisciplinaire {
    uint32_t Ident;
    uint32_t NumeroProf;
    uint32_t NumeroPole;
};
TLX_RECORD(TypeRelationProfPoleDisciplinaire, Ident, NumeroProf, NumeroPole)

class TXiRelationProfPoleDisciplinaire_Base : public TXiClientServeur<TypeRelationProfPoleDisciplinaire> {
    TLX_CLASS(TXiRelationProfPoleDisciplinaire_Base, TXiClientServeur<TypeRelationProfPoleDisciplinaire>)
public:
    TXiRelationProfPoleDisciplinaire_Base(TXiPoleDisciplinaire* APoles, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationProfPoleDisciplinaire>* IndexPoleProf; // unique
    TIndexComparaison<TypeRelationProfPoleDisciplinaire>* IndexProfPole;

protected:
    TXiPoleDisciplinaire* FPoles;
    TXiProfesseur* FProfesseurs;
};

class TXiRelationProfPoleDisciplinaire : public TXiRelationProfPoleDisciplinaire_Base {
    TLX_CLASS(TXiRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire_Base)
public:
    using TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationProfPoleDisciplinaire(FPoles, FProfesseurs);
    }

    std::vector<uint32_t> NumerosProfesseursDePole(uint32_t APole) {
        return NumerosParChamp(IndexPoleProf, &TypeRelationProfPoleDisciplinaire::NumeroPole, APole);
    }
    std::vector<uint32_t> NumerosPolesDeProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfPole, &TypeRelationProfPoleDisciplinaire::NumeroProf, AProfesseur);
    }
};
