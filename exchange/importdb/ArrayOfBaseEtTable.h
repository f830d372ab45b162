#pragma once
// Arrays of base-and-table pairs (BaseEtTable.h), ordered by base. The bases (and tables) that
// an array reads from a stream are held by the array and freed with it: nothing else holds
// them.

#include "exchange/importdb/BaseEtTable.h"
#include "foundation/serialisation/ArrayClasse.h"

#include <memory>
#include <vector>

class TArrayOfBaseEtTable : public _ARRAY_Classe<TypeBaseEtTable, TMethodesBaseEtTable> {
    TLX_CLASS(TArrayOfBaseEtTable, _ARRAY_Classe)
public:
    using _ARRAY_Classe::_ARRAY_Classe;
    ~TArrayOfBaseEtTable() override;
    void DeserialiserElement(int32_t AIndice, IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override;

private:
    std::vector<TObject*> FObjetsLus;
};
