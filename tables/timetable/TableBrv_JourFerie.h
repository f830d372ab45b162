#pragma once
// The public holidays: intervals of date-times, each starting and ending on its own instant.

#include "data/valuetypes/ListeIntervalDateTime.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <span>

struct TypeJourFerie {
    uint32_t Ident;
    TDateTime DateDebut; // unique
    TDateTime DateFin;   // unique
    String Libelle;
};
TLX_RECORD(TypeJourFerie, Ident, DateDebut, DateFin, Libelle)

class TXiJourFerie_Base : public TXiClientServeur<TypeJourFerie> {
    TLX_CLASS(TXiJourFerie_Base, TXiClientServeur<TypeJourFerie>)
public:
    TXiJourFerie_Base();

    TIndexComparaison<TypeJourFerie>* IndexDebut; // unique
    TIndexComparaison<TypeJourFerie>* IndexFin;   // unique

    // 0 when none.
    uint32_t ChercherJourFerieParDebut(TDateTime ADate);
    uint32_t ChercherJourFerieParFin(TDateTime ADate);
    // The holiday holding the instant (the first ending on or after it); 0 when none.
    uint32_t JourFerieDeLaDate(TDateTime ADate);
    bool EstJourFerie(TDateTime ADate) { return JourFerieDeLaDate(ADate) != 0; }
    // The holidays meeting [APremiere, ADerniere], its ends included.
    TypeEnsembleCardinal NumerosJoursFeriesDansIntervalle(TDateTime APremiere, TDateTime ADerniere) const;
    // The intervals of the existing holidays among them, sorted and merged.
    TIntervalDatetimeDynArray IntervallesDesJoursFeries(std::span<const uint32_t> AJoursFeries) const;
};

class TXiJourFerie : public TXiJourFerie_Base {
    TLX_CLASS(TXiJourFerie, TXiJourFerie_Base)
};
