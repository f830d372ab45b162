#pragma once
// The orientations: the tracks of the following year a pupil may be oriented towards, each of
// a cycle. Labels are unique.

#include "tables/orientation/Type_Orientation.h"
#include "tables/pattern/TablePattern.h"

struct TypeOrientation {
    uint32_t Ident;
    String Libelle; // unique
    TypeCycle Cycle;
};
TLX_RECORD(TypeOrientation, Ident, Libelle, Cycle)

class TXiOrientation_Base : public TXiClientServeur<TypeOrientation> {
    TLX_CLASS(TXiOrientation_Base, TXiClientServeur<TypeOrientation>)
public:
    TXiOrientation_Base();

    TIndexComparaison<TypeOrientation>* IndexLibelle; // unique
};

class TXiOrientation : public TXiOrientation_Base {
    TLX_CLASS(TXiOrientation, TXiOrientation_Base)
public:
    using TXiOrientation_Base::TXiOrientation_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiOrientation; }

    // 0 when none.
    uint32_t ChercherOrientation(const String& ALibelle);
};
