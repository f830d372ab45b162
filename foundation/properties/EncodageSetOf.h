#pragma once
// The text form of sets of up to 256 ordinals, as the options dialog shows and accepts
// them: runs of consecutive members, "[1..3,5,7..8]"; the empty set is "[]".

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/properties/Proprietes.h"

class TEncodageSetOf : public TClasseNonInstanciable {
    TLX_CLASS(TEncodageSetOf, TClasseNonInstanciable)
public:
    // Always true.
    static bool EncoderSetOfEnCHaine(String& ATexte, const TProprietes::TypeByteSet& ASet);
    // Whether the text is well formed: blanks around it and around each number are allowed,
    // numbers are taken modulo 256, "a..b" with b below a adds nothing. On a malformed text
    // the members read before the fault stay in ASet.
    static bool DecoderChaineEnSetOf(const String& ATexte, TProprietes::TypeByteSet& ASet);
};
