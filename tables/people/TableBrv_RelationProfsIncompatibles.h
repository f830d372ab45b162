#pragma once
// The pairs of teachers that must not be used together. A pair is ordered: (A, B) and (B, A)
// are two links. The reserved teacher may be on neither side.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProfesseur;

struct TypeRelationProfsIncompatibles {
    uint32_t Ident;
    uint32_t NumeroProf1;
    uint32_t NumeroProf2;
};
TLX_RECORD(TypeRelationProfsIncompatibles, Ident, NumeroProf1, NumeroProf2)

class TXiRelationProfsIncompatibles_Base : public TXiClientServeur<TypeRelationProfsIncompatibles> {
    TLX_CLASS(TXiRelationProfsIncompatibles_Base, TXiClientServeur<TypeRelationProfsIncompatibles>)
public:
    explicit TXiRelationProfsIncompatibles_Base(TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationProfsIncompatibles>* IndexProf1Prof2; // unique
    TIndexComparaison<TypeRelationProfsIncompatibles>* IndexProf2Prof1;

protected:
    TXiProfesseur* FProfesseurs;
};

class TXiRelationProfsIncompatibles : public TXiRelationProfsIncompatibles_Base {
    TLX_CLASS(TXiRelationProfsIncompatibles, TXiRelationProfsIncompatibles_Base)
public:
    using TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationProfsIncompatibles(FProfesseurs); }

    std::vector<uint32_t> NumerosIncompatibilitesCommeProf1(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProf1Prof2, &TypeRelationProfsIncompatibles::NumeroProf1, AProfesseur);
    }
    std::vector<uint32_t> NumerosIncompatibilitesCommeProf2(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProf2Prof1, &TypeRelationProfsIncompatibles::NumeroProf2, AProfesseur);
    }
    // The links where the teacher is first, then those where he is second.
    std::vector<uint32_t> NumerosIncompatibilitesDeProfesseur(uint32_t AProfesseur);
};
