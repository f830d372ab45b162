#pragma once
// The functions a company contact can hold, one per name.

#include "tables/pattern/TablePattern.h"

struct TypeFonctionEntreprise {
    uint32_t Ident;
    String Nom; // unique
};
TLX_RECORD(TypeFonctionEntreprise, Ident, Nom)

class TXiFonctionEntreprise : public TXiClientServeur<TypeFonctionEntreprise> {
    TLX_CLASS(TXiFonctionEntreprise, TXiClientServeur<TypeFonctionEntreprise>)
public:
    TXiFonctionEntreprise();

    TIndexComparaison<TypeFonctionEntreprise>* IndexNom; // unique
};
