#pragma once
// The trades, one per label.

#include "tables/pattern/TablePattern.h"

struct TypeMetier {
    uint32_t Ident;
    String Libelle; // unique
};
TLX_RECORD(TypeMetier, Ident, Libelle)

class TXiMetier : public TXiClientServeur<TypeMetier> {
    TLX_CLASS(TXiMetier, TXiClientServeur<TypeMetier>)
public:
    TXiMetier();

    TIndexComparaison<TypeMetier>* IndexLibelle; // unique
};
