#pragma once
// The lists of choices that the web polls answer with; the choices themselves are the rows of
// TXiInternetListeReponse. Names are unique.

#include "tables/pattern/TablePattern.h"

struct TypeInternetEnumere {
    uint32_t Ident;
    String Nom;         // unique
    bool ChoixMultiple; // several choices in one answer
};
TLX_RECORD(TypeInternetEnumere, Ident, Nom, ChoixMultiple)

class TXiInternetEnumere_Base : public TXiClientServeur<TypeInternetEnumere> {
    TLX_CLASS(TXiInternetEnumere_Base, TXiClientServeur<TypeInternetEnumere>)
public:
    TXiInternetEnumere_Base();

    TIndexComparaison<TypeInternetEnumere>* IndexNom; // unique
};

class TXiInternetEnumere : public TXiInternetEnumere_Base {
    TLX_CLASS(TXiInternetEnumere, TXiInternetEnumere_Base)
public:
    using TXiInternetEnumere_Base::TXiInternetEnumere_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiInternetEnumere; }

    // 0 when none.
    uint32_t EnumereDeNom(const String& ANom);
};
