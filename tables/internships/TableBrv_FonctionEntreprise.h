#pragma once
// The functions a company contact can hold, one per name.

#include "tables/pattern/TablePattern.h"

struct TypeFonctionEntreprise {
    uint32_t Ident;
    String Nom; // unique
};
TLX_RECORD(TypeFonctionEntreprise, Ident, Nom)

class TXiFonctionEntreprise_Base : public TXiClientServeur<TypeFonctionEntreprise> {
    TLX_CLASS(TXiFonctionEntreprise_Base, TXiClientServeur<TypeFonctionEntreprise>)
public:
    TXiFonctionEntreprise_Base();

    TIndexComparaison<TypeFonctionEntreprise>* IndexNom; // unique
};

class TXiFonctionEntreprise : public TXiFonctionEntreprise_Base {
    TLX_CLASS(TXiFonctionEntreprise, TXiFonctionEntreprise_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiFonctionEntreprise; }
};
