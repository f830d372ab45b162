#pragma once
// The meals of the canteen menus published on the web: one per date and time.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

struct TypeInternetRepas {
    uint32_t Ident;
    TDateTime Date; // date and time, unique
    String Nom;
    bool Publie;
};
TLX_RECORD(TypeInternetRepas, Ident, Date, Nom, Publie)

class TXiInternetRepas_Base : public TXiClientServeur<TypeInternetRepas> {
    TLX_CLASS(TXiInternetRepas_Base, TXiClientServeur<TypeInternetRepas>)
public:
    TXiInternetRepas_Base();

    TIndexComparaison<TypeInternetRepas>* IndexDate; // unique
};

class TXiInternetRepas : public TXiInternetRepas_Base {
    TLX_CLASS(TXiInternetRepas, TXiInternetRepas_Base)
public:
    using TXiInternetRepas_Base::TXiInternetRepas_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiInternetRepas; }

    // 0 when none.
    uint32_t RepasDeDate(TDateTime ADate);
};
