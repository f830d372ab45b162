#pragma once
// The first modern languages, one per name, and which of them each establishment offers.

#include "tables/pattern/TablePattern.h"

#include <vector>


struct TypeLV1 {
    uint32_t Ident;
    String Libelle; // unique
};
TLX_RECORD(TypeLV1, Ident, Libelle)

class TXiLV1 : public TXiClientServeur<TypeLV1> {
    TLX_CLASS(TXiLV1, TXiClientServeur<TypeLV1>)
public:
    TXiLV1();

    TXiClientServeur_* CreerTableVide() const override { return new TXiLV1; }

    TIndexComparaison<TypeLV1>* IndexLibelle; // unique
};
