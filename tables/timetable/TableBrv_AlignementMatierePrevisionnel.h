#pragma once
// The subjects of next year's forecast alignments: a subject enters an alignment once, and
// never the empty subject. Forecast services and teacher slots point to these rows.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAlignementPrevisionnel;
class TXiMatiere;

struct TypeAlignementMatierePrevisionnel {
    uint32_t Ident;
    uint32_t NumeroMatiere;
    uint32_t NumeroAlignementPrev;
};
TLX_RECORD(TypeAlignementMatierePrevisionnel, Ident, NumeroMatiere, NumeroAlignementPrev)

class TXiAlignementMatierePrevisionnel_Base : public TXiClientServeur<TypeAlignementMatierePrevisionnel> {
    TLX_CLASS(TXiAlignementMatierePrevisionnel_Base, TXiClientServeur<TypeAlignementMatierePrevisionnel>)
public:
    TXiAlignementMatierePrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiMatiere* AMatieres);

    void DeclarerReferencements() override;
    // Never the empty subject.
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeAlignementMatierePrevisionnel>* IndexMatiereAlignement; // unique
    TIndexComparaison<TypeAlignementMatierePrevisionnel>* IndexAlignementMatiere;

protected:
    TXiAlignementPrevisionnel* FAlignements;
    TXiMatiere* FMatieres;
};

class TXiAlignementMatierePrevisionnel : public TXiAlignementMatierePrevisionnel_Base {
    TLX_CLASS(TXiAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel_Base)
public:
    using TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiAlignementMatierePrevisionnel(FAlignements, FMatieres);
    }

    // The row of the pair; 0 when none.
    uint32_t ChercherAlignementMatiere(uint32_t AMatiere, uint32_t AAlignement);
    std::vector<uint32_t> NumerosAlignementsMatiereDeLaMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiereAlignement, &TypeAlignementMatierePrevisionnel::NumeroMatiere,
                               AMatiere);
    }
    std::vector<uint32_t> NumerosAlignementsMatiereDeLAlignement(uint32_t AAlignement) {
        return NumerosParChamp(IndexAlignementMatiere,
                               &TypeAlignementMatierePrevisionnel::NumeroAlignementPrev, AAlignement);
    }
};
