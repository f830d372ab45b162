#pragma once
// Arrays of object references: null when nil, compared through the comparable protocol (else
// by identity); with LibererElements the array frees the objects it drops. Such an owning
// array cannot be assigned (nor cloned): two arrays would then free the same objects. An array
// read from a stream owns the objects it read.

#include "foundation/serialisation/ArrayClasse.h"
#include "foundation/serialisation/MethodesObject.h"

class TArrayOfObject : public _ARRAY_Classe<TObject*, TMethodesObject> {
    TLX_CLASS(TArrayOfObject, _ARRAY_Classe)
public:
    using _ARRAY_Classe::_ARRAY_Classe;
    // EInvalidOperation when ASource frees its elements.
    void Assign(TCustomArray* ASource) override;
    // An array that reads objects from a stream owns them (nothing else holds them): it frees
    // its elements from then on, whatever the stream said.
    void DeserialiserElement(int32_t AIndice, IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override;
};
