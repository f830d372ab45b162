#pragma once
// Arrays of article references (ReferenceArticle.h). A reference writes no byte, so the count
// of a serialised array is bounded by TCustomArray::NombreMaximalElementsSansOctets, and
// every element reads back as the null reference.

#include "exchange/importdb/ReferenceArticle.h"
#include "foundation/serialisation/ArrayClasse.h"

class TArrayOfReferenceArticle : public _ARRAY_Classe<TypeReferenceArticle, TMethodesReferenceArticle> {
    TLX_CLASS(TArrayOfReferenceArticle, _ARRAY_Classe)
public:
    using _ARRAY_Classe::_ARRAY_Classe;
    int32_t OctetsMinimauxParElement() const override { return 0; }
};
