#pragma once
// Arrays of object references: null when nil, compared through the comparable protocol (else
// by identity); with LibererElements the array frees the objects it drops. Such an owning
// array cannot be assigned (nor cloned): two arrays would then free the same objects.

#include "foundation/serialisation/ArrayClasse.h"
#include "foundation/serialisation/MethodesObject.h"

class TArrayOfObject : public _ARRAY_Classe<TObject*, TMethodesObject> {
    TLX_CLASS(TArrayOfObject, _ARRAY_Classe)
public:
    using _ARRAY_Classe::_ARRAY_Classe;
    // EInvalidOperation when ASource frees its elements.
    void Assign(TCustomArray* ASource) override;
};
