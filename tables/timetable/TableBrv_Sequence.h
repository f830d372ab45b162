#pragma once
// The sequences of the school day: runs of consecutive places of the day grid, known by a
// unique code.

#include "tables/pattern/TablePattern.h"

struct TypeSequence {
    uint32_t Ident;
    String CodeSequence; // unique
    uint32_t PlaceDebut; // first place of the run in the day grid
    uint32_t DureeSequence; // in places
};
TLX_RECORD(TypeSequence, Ident, CodeSequence, PlaceDebut, DureeSequence)

class TXiSequence_Base : public TXiClientServeur<TypeSequence> {
    TLX_CLASS(TXiSequence_Base, TXiClientServeur<TypeSequence>)
public:
    TXiSequence_Base();

    TIndexComparaison<TypeSequence>* IndexCode; // unique
};

class TXiSequence : public TXiSequence_Base {
    TLX_CLASS(TXiSequence, TXiSequence_Base)
public:
    using TXiSequence_Base::TXiSequence_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSequence; }

    // The sequence of that code; 0 when none.
    uint32_t SequenceDeCode(const String& ACode);
};
