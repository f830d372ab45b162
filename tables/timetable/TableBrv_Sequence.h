#pragma once
// The sequences of the school day: runs of consecutive places of the day grid, known by a
// unique code. The row type is named apart from the grid settings' TypeSequence (a label of
// the grid with its display flags), which is another thing.

#include "tables/pattern/TablePattern.h"

struct TypeSequencePlaces {
    uint32_t Ident;
    String CodeSequence; // unique
    uint32_t PlaceDebut; // first place of the run in the day grid
    uint32_t DureeSequence; // in places
};
TLX_RECORD(TypeSequencePlaces, Ident, CodeSequence, PlaceDebut, DureeSequence)

class TXiSequence_Base : public TXiClientServeur<TypeSequencePlaces> {
    TLX_CLASS(TXiSequence_Base, TXiClientServeur<TypeSequencePlaces>)
public:
    TXiSequence_Base();

    TIndexComparaison<TypeSequencePlaces>* IndexCode; // unique
};

class TXiSequence : public TXiSequence_Base {
    TLX_CLASS(TXiSequence, TXiSequence_Base)
public:
    using TXiSequence_Base::TXiSequence_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSequence; }

    // The sequence of that code; 0 when none.
    uint32_t SequenceDeCode(const String& ACode);
};
