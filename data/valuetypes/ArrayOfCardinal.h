#pragma once
// Arrays of unsigned 32-bit numbers, and of article numbers. An array of numbers is declared in
// the registry when the program starts, so that one can be read before this process wrote any.

#include "foundation/serialisation/ArrayClasse.h"
#include "foundation/serialisation/MethodesTypesSimples.h"

TLX_ARRAY(TArrayOfCardinal, uint32_t, TMethodesCardinal)

class TArrayOfNumero : public TArrayOfCardinal {
    TLX_CLASS(TArrayOfNumero, TArrayOfCardinal)
public:
    using TArrayOfCardinal::TArrayOfCardinal;
    // Empty, growing by 100. Refusing duplicates keeps the array sorted; not keeping it sorted
    // allows duplicates again, so (False, False) ends with duplicates allowed.
    TArrayOfNumero(bool ADoublonsAutorises, bool AToujoursTrie) : TArrayOfCardinal(0, 100) {
        SetDoublonsAutorises(ADoublonsAutorises);
        SetToujoursTrie(AToujoursTrie);
    }
};
