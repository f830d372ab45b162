#pragma once
// The named sequences of the grid, each shown or not on screen and in print. Names need not be
// unique.

#include "tables/pattern/TablePattern.h"

// Where a label is shown.
enum TypeDestinationLibelle : uint8_t { PourEcran, PourImpression };
TLX_ENUM(TypeDestinationLibelle, PourEcran, PourImpression)

using TypeTableauAffichageSequence = TTableauIndexe<TypeDestinationLibelle, bool>;

struct TypeSequenceGrille {
    uint32_t Ident;
    String Nom;
    TypeTableauAffichageSequence AffichageSequence;
};
TLX_RECORD(TypeSequenceGrille, Ident, Nom, AffichageSequence)

class TXiSequenceGrille_Base : public TXiClientServeur<TypeSequenceGrille> {
    TLX_CLASS(TXiSequenceGrille_Base, TXiClientServeur<TypeSequenceGrille>)
};

class TXiSequenceGrille : public TXiSequenceGrille_Base {
    TLX_CLASS(TXiSequenceGrille, TXiSequenceGrille_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiSequenceGrille; }
};
