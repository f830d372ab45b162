#pragma once
// The position of a course in the weekly grid: a place (counted from 0 over the places of
// the week, Part of the grid settings), a length in places, the week kind and the weeks.

#include "foundation/calendar/Domaine.h"

#include <cstdint>

enum TypeGenrePeriode : uint8_t { SemaineA, SemaineB, SemaineAB, SemaineQ };
TLX_ENUM(TypeGenrePeriode, SemaineA, SemaineB, SemaineAB, SemaineQ)

// Every week, first and second week of a fortnight.
enum TypeFrequencePlace : uint8_t { H, QZ1, QZ2 };
TLX_ENUM(TypeFrequencePlace, H, QZ1, QZ2)
using TypeChoixFrequencePlace = TSet<TypeFrequencePlace>;
// One week set per frequency, in frequency order.
using TypeDomainesFrequences = TTableauIndexe<TypeFrequencePlace, TypeDomaine>;

struct TypePlaceEtDuree {
    uint32_t Place = 0;
    uint32_t Duree = 0; // in places
    TypeGenrePeriode Periode = SemaineAB;
    TypeDomaine Domaine;

    // Place 0, duration 0, every week kind, no week.
    void Vider() { *this = TypePlaceEtDuree(); }
    // The weeks compare on weeks 1 to 52.
    friend bool operator==(const TypePlaceEtDuree&, const TypePlaceEtDuree&) = default;
    // By place, week kind, duration, then the weeks read as an unsigned 64-bit number.
    friend bool operator<(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B);
};
TLX_RECORD(TypePlaceEtDuree, Place, Duree, Periode, Domaine)

TypePlaceEtDuree InitPlaceEtDuree(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                                  const TypeDomaine& ADomaine);
// SemaineA gives QZ1, SemaineB QZ2, the others H.
TypeFrequencePlace GenrePeriodeEnFrequencePlace(TypeGenrePeriode APeriode);
// QZ1 gives SemaineA, QZ2 SemaineB, H SemaineAB.
TypeGenrePeriode FrequencePlaceEnGenrePeriode(TypeFrequencePlace AFrequence);
