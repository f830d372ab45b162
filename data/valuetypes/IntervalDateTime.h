#pragma once
// Date-time intervals, both bounds included; equal on both bounds (exactly), ordered by
// their start alone.

#include "foundation/rtl/DateTime.h"

#include <span>
#include <vector>

struct TypeIntervalDateTime {
    TDateTime DateDebut;
    TDateTime DateFin;

    void Vider() { DateDebut = DateFin = 0; }
    friend bool operator==(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
        return A.DateDebut.Valeur == B.DateDebut.Valeur && A.DateFin.Valeur == B.DateFin.Valeur;
    }
    friend bool operator<(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
        return A.DateDebut.Valeur < B.DateDebut.Valeur;
    }
};
TLX_RECORD(TypeIntervalDateTime, DateDebut, DateFin)
using TIntervalDatetimeDynArray = std::vector<TypeIntervalDateTime>;

TypeIntervalDateTime InitIntervalDateTime(TDateTime ADateDebut, TDateTime ADateFin);
// Some interval of the list meets AIntervalle, bounds included.
bool IntervalleChevaucheListe(std::span<const TypeIntervalDateTime> AListe, const TypeIntervalDateTime& AIntervalle);
bool ListesIntervallesEgales(std::span<const TypeIntervalDateTime> A, std::span<const TypeIntervalDateTime> B);
// ADebut <= ADate <= AFin.
bool DateDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin);
