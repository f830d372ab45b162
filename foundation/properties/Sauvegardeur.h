#pragma once
// Property stores: a store writes a whole property tree to its medium and reads it back.

#include "foundation/properties/Proprietes.h"

TLX_DECLARE_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete)

class TSauvegardeur : public TObject {
    TLX_CLASS(TSauvegardeur, TObject)
public:
    // Empties the tree and reads the medium into it; answers the count of properties the
    // medium held that were left out (0 when none).
    virtual int32_t Lire(TProprietes& AProps) = 0;
    virtual void Ecrire(const TProprietes& AProps) = 0;
    virtual void Rewind() = 0;

    // Reads the medium into APropsInconnues (emptied first), or into a tree of its own when
    // none is given, then updates every path APropsRef has from what was read. Afterwards
    // APropsInconnues holds exactly the stored entries whose paths APropsRef lacks. Answers
    // what Lire answered.
    int32_t MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues);
};
