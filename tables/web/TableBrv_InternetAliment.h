#pragma once
// The foods of the canteen menus published on the web, each with its kind of dish. Names
// are unique whatever the kind.

#include "tables/pattern/TablePattern.h"
#include "tables/web/Type_GenrePlat.h"

struct TypeInternetAliment {
    uint32_t Ident;
    String Nom; // unique
    TypeGenrePlat Plat;
};
TLX_RECORD(TypeInternetAliment, Ident, Nom, Plat)

class TXiInternetAliment_Base : public TXiClientServeur<TypeInternetAliment> {
    TLX_CLASS(TXiInternetAliment_Base, TXiClientServeur<TypeInternetAliment>)
public:
    TXiInternetAliment_Base();

    TIndexComparaison<TypeInternetAliment>* IndexNom; // unique
};

class TXiInternetAliment : public TXiInternetAliment_Base {
    TLX_CLASS(TXiInternetAliment, TXiInternetAliment_Base)
public:
    using TXiInternetAliment_Base::TXiInternetAliment_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiInternetAliment; }

    // 0 when none.
    uint32_t AlimentDeNom(const String& ANom);
};
