#pragma once
// Arrays of counted interface references, ordered by identity, null when none. An object read
// from a stream whose life is not ruled by its count (a base, say) is held by the array that
// read it and freed with it: nothing else holds it.

#include "foundation/serialisation/ArrayClasse.h"
#include "transport/orders/ParametresTransport.h"

#include <vector>

class TArrayOfInterface : public _ARRAY_Classe<ComPtr<IInterface>, TMethodesInterface> {
    TLX_CLASS(TArrayOfInterface, _ARRAY_Classe)
public:
    using _ARRAY_Classe::_ARRAY_Classe;
    ~TArrayOfInterface() override;
    void DeserialiserElement(int32_t AIndice, IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override;

private:
    std::vector<TObject*> FObjetsLus;
};
