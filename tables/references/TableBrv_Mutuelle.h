#pragma once
// The mutual insurers of pupils, one per name.

#include "tables/pattern/TablePattern.h"

struct TypeMutuelle {
    uint32_t Ident;
    String Nom;
};
TLX_RECORD(TypeMutuelle, Ident, Nom)

class TXiMutuelle_Base : public TXiClientServeur<TypeMutuelle> {
    TLX_CLASS(TXiMutuelle_Base, TXiClientServeur<TypeMutuelle>)
public:
    TXiMutuelle_Base() { IndexNom = DeclarerIndex(true, {u"Nom"}); }

    TIndexComparaison<TypeMutuelle>* IndexNom; // unique
};

class TXiMutuelle : public TXiMutuelle_Base {
    TLX_CLASS(TXiMutuelle, TXiMutuelle_Base)
};
