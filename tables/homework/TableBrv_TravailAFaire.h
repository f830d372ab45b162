#pragma once
// The pieces of work to do of the homework book and of progression folders: to learn or to
// do, for a date.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"
#include "tables/pedagogy/TypeCahierDeTexte.h"

struct TypeTravailAFaire {
    uint32_t Ident;
    TDateTime Date;
    String Libelle; // the text
    TypeGenreTravailAFaire GenreTAF;
    String Titre;
};
TLX_RECORD(TypeTravailAFaire, Ident, Date, Libelle, GenreTAF, Titre)

class TXiTravailAFaire_Base : public TXiClientServeur<TypeTravailAFaire> {
    TLX_CLASS(TXiTravailAFaire_Base, TXiClientServeur<TypeTravailAFaire>)
public:
    TXiTravailAFaire_Base();

    TIndexComparaison<TypeTravailAFaire>* IndexDate;
};

class TXiTravailAFaire : public TXiTravailAFaire_Base {
    TLX_CLASS(TXiTravailAFaire, TXiTravailAFaire_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiTravailAFaire; }
};
