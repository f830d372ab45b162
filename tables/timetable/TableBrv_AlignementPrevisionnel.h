#pragma once
// Next year's forecast alignments: forecast services taught together, which one forecast course
// stands for. An alignment has a subject and a display colour.

#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiMatiere;

struct TypeAlignementPrevisionnel {
    uint32_t Ident;
    uint32_t NumeroMatiere;
    TColor Couleur; // CouleurAucune for none
};
TLX_RECORD(TypeAlignementPrevisionnel, Ident, NumeroMatiere, Couleur)

class TXiAlignementPrevisionnel_Base : public TXiClientServeur<TypeAlignementPrevisionnel> {
    TLX_CLASS(TXiAlignementPrevisionnel_Base, TXiClientServeur<TypeAlignementPrevisionnel>)
public:
    explicit TXiAlignementPrevisionnel_Base(TXiMatiere* AMatieres);

    void DeclarerReferencements() override;
    TXiMatiere* Matieres() const { return FMatieres; }

    TIndexComparaison<TypeAlignementPrevisionnel>* IndexMatiere;

protected:
    TXiMatiere* FMatieres;
};

class TXiAlignementPrevisionnel : public TXiAlignementPrevisionnel_Base {
    TLX_CLASS(TXiAlignementPrevisionnel, TXiAlignementPrevisionnel_Base)
public:
    using TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiAlignementPrevisionnel(FMatieres); }

    // No colour: $1FFFFFFF.
    static constexpr TColor CouleurAucune() { return 536870911; }

    std::vector<uint32_t> NumerosAlignementsDeLaMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiere, &TypeAlignementPrevisionnel::NumeroMatiere, AMatiere);
    }
};
