#pragma once
// The composition of a forecast course: how many courses of which length, fortnightly or
// split into halves.

#include "data/valuetypes/Duree.h"
#include "foundation/collections/ListeDe.h"

#include <cstdint>

struct TypeCompositionCoursPrev {
    uint32_t NombreCours = 0;
    TypeDuree DureeCours; // each course's length
    bool Quinzaine = false;
    bool Dedoublement = false;

    // Same length (with the durations' tolerance), same fortnight and split; the number of
    // courses is not compared.
    bool Compatible(const TypeCompositionCoursPrev& AAutre) const {
        return DureeCours == AAutre.DureeCours && Quinzaine == AAutre.Quinzaine && Dedoublement == AAutre.Dedoublement;
    }
    friend bool operator==(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
        return A.NombreCours == B.NombreCours && A.Compatible(B);
    }
    // A shorter course, or as long and fewer courses.
    friend bool operator<(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
        if (A.DureeCours < B.DureeCours) return true;
        return A.DureeCours == B.DureeCours && A.NombreCours < B.NombreCours;
    }
};
TLX_RECORD(TypeCompositionCoursPrev, NombreCours, DureeCours, Quinzaine, Dedoublement)

// Searches and comparisons use ==; GetValVerifiee and SetValVerifiee check the position
// (ERangeError).
using TypeListeCompositionCoursPrev = TypeListeDe<TypeCompositionCoursPrev>;
extern template struct TypeCollectionDe<TypeCompositionCoursPrev>;
extern template struct TypeListeDe<TypeCompositionCoursPrev>;
