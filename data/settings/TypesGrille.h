#pragma once
// The value types of the timetable grid: worked days, free half-days, breaks between
// classes, the lunch break and its meal services, and the grid sizes handed to the solver.
// Three day numberings meet in the grid:
//   day of the week   1 = Sunday .. 7 = Saturday (the calendar functions)
//   grid day          0 .. 6 from the first day of the timetable week
//   working-day rank  0 .. working days - 1, the working days in grid order

#include "foundation/rtl/TypeInfo.h"

#include <array>
#include <cstdint>

using TypeIndiceJoursOuvres = uint32_t; // a grid day, 0..6
using TypeJoursOuvres = std::array<bool, 7>;

enum TypeDemiJournee : uint8_t { Matin, ApresMidi };
TLX_ENUM(TypeDemiJournee, Matin, ApresMidi)
// By half-day, then working-day rank: True where no course may be placed.
using TypeDemiJoursLibres = TTableauIndexe<TypeDemiJournee, std::array<bool, 7>>;

// The breaks between classes of the morning (1) and of the afternoon (2): a range 1..2, one
// byte wherever it travels.
enum TypeInterClasseDemiJournee : uint8_t {};
TLX_TYPEINFO(TypeInterClasseDemiJournee, detail::Ordinal<uint8_t>(tkInteger, u"TypeInterClasseDemiJournee", 1, 2))
struct TypeInterClasse {
    std::array<bool, 2> FActive{};
    // The place of the day after which the break falls; 255 for none.
    std::array<uint8_t, 2> FPlace{};
    friend bool operator==(const TypeInterClasse&, const TypeInterClasse&) = default;
};

// A number per week of the year (element 0 is week 1) and grid day.
using TypeRemplissage = std::array<std::array<uint32_t, 7>, 52>;
// The same per lunch service (0 to 3).
using TypeTableauRemplissage = std::array<TypeRemplissage, 4>;

struct TypeServiceDemiPension {
    uint32_t FDebutService = 0;    // first place of the service in the day
    uint32_t FFinService = 0;      // place after its end
    uint32_t FEffectifService = 0; // capacity in pupils
    TypeRemplissage FRemplissage{};
    bool FServiceActif = false;
    friend bool operator==(const TypeServiceDemiPension&, const TypeServiceDemiPension&) = default;
};
using TypeTabServiceDP = std::array<TypeServiceDemiPension, 4>;

struct TypeDemiPension {
    bool FActivation = false;            // the lunch break is managed
    bool FActivationRepartition = false; // pupils are spread over the services
    uint32_t FDebutDemiPension = 0;      // first place of the lunch break in the day
    uint32_t FFinDemiPension = 0;        // place after its end
    TypeTabServiceDP FServices{};
    friend bool operator==(const TypeDemiPension&, const TypeDemiPension&) = default;
};

// The grid sizes handed to the solver.
struct TypeInfoGrilleCalcul {
    uint32_t JoursParSemaine = 0;
    uint32_t JoursParSemaineMoins1 = 0;
    uint32_t SequencesParJour = 0;
    uint32_t PlacesParSequence = 0;
    uint32_t PlacesParJour = 0;
    uint32_t PlacesParJourMoins1 = 0;
    uint32_t PlacesParSemaine = 0;
    uint32_t PlacesParSemaineMoins1 = 0;
    uint32_t BitsetsParSemaineMoins1 = 0;
    uint32_t BitsetsParSemaine = 0;
    // The same grid: days per week, places per sequence and places per day.
    friend bool operator==(const TypeInfoGrilleCalcul& A, const TypeInfoGrilleCalcul& B) {
        return A.JoursParSemaine == B.JoursParSemaine && A.PlacesParSequence == B.PlacesParSequence &&
               A.PlacesParJour == B.PlacesParJour;
    }
};
