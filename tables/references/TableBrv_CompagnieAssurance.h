#pragma once
// The insurance companies, one per name.

#include "tables/pattern/TablePattern.h"

struct TypeCompagnieAssurance {
    uint32_t Ident;
    String Nom;
};
TLX_RECORD(TypeCompagnieAssurance, Ident, Nom)

class TXiCompagnieAssurance : public TXiClientServeur<TypeCompagnieAssurance> {
    TLX_CLASS(TXiCompagnieAssurance, TXiClientServeur<TypeCompagnieAssurance>)
public:
    TXiCompagnieAssurance();

    TIndexComparaison<TypeCompagnieAssurance>* IndexNom; // unique
};
