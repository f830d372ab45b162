#pragma once
// The first modern languages, one per name, and which of them each establishment offers.

#include "tables/pattern/TablePattern.h"

#include <vector>


struct TypeLV1 {
    uint32_t Ident;
    String Libelle; // unique
};
TLX_RECORD(TypeLV1, Ident, Libelle)

class TXiLV1_Base : public TXiClientServeur<TypeLV1> {
    TLX_CLASS(TXiLV1_Base, TXiClientServeur<TypeLV1>)
public:
    TXiLV1_Base();

    TIndexComparaison<TypeLV1>* IndexLibelle; // unique
};

class TXiLV1 : public TXiLV1_Base {
    TLX_CLASS(TXiLV1, TXiLV1_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiLV1; }
};
