#pragma once
// What a pupil gets for a marking period besides marks: a mention (required) and a comment.
// One row per pupil and period.

#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeRelationPeriodeNotationEleve {
    uint32_t Ident;
    uint32_t NumeroPeriodeNotation;
    uint32_t NumeroEleve;
    uint32_t NumeroMention;
    String Commentaire;
};
TLX_RECORD(TypeRelationPeriodeNotationEleve, Ident, NumeroPeriodeNotation, NumeroEleve, NumeroMention, Commentaire)

class TXiRelationPeriodeNotationEleve_Base : public TXiClientServeur<TypeRelationPeriodeNotationEleve> {
    TLX_CLASS(TXiRelationPeriodeNotationEleve_Base, TXiClientServeur<TypeRelationPeriodeNotationEleve>)
public:
    TXiRelationPeriodeNotationEleve_Base(TXiClientServeur_* AEleves, TXiClientServeur_* AMentions,
                                         TXiClientServeur_* APeriodes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationPeriodeNotationEleve>* IndexElevePeriode; // unique
    TIndexComparaison<TypeRelationPeriodeNotationEleve>* IndexMention;
    TIndexComparaison<TypeRelationPeriodeNotationEleve>* IndexPeriode;

protected:
    TXiClientServeur_* FEleves;
    TXiClientServeur_* FMentions;
    TXiClientServeur_* FPeriodes;
};

class TXiRelationPeriodeNotationEleve : public TXiRelationPeriodeNotationEleve_Base {
    TLX_CLASS(TXiRelationPeriodeNotationEleve, TXiRelationPeriodeNotationEleve_Base)
public:
    using TXiRelationPeriodeNotationEleve_Base::TXiRelationPeriodeNotationEleve_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationPeriodeNotationEleve(FEleves, FMentions, FPeriodes);
    }

    // By period.
    std::vector<uint32_t> NumerosPeriodesDEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexElevePeriode, &TypeRelationPeriodeNotationEleve::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> NumerosRelationsDeMention(uint32_t AMention) {
        return NumerosParChamp(IndexMention, &TypeRelationPeriodeNotationEleve::NumeroMention, AMention);
    }
    std::vector<uint32_t> NumerosElevesDePeriode(uint32_t APeriode) {
        return NumerosParChamp(IndexPeriode, &TypeRelationPeriodeNotationEleve::NumeroPeriodeNotation, APeriode);
    }
};
