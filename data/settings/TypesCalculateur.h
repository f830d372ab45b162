#pragma once
// The solver's types that the country defaults and the grid already use: the weights of the
// solver's criteria and the set of days of the week.

#include "foundation/rtl/Set.h"

#include <cstdint>

enum TypeGenreOption : uint8_t {
    Esthetique,
    Regroupement,
    TrouProf,
    TrouClasse,
    DemiHeureStupide,
    JourneeLibre,
    VoeuRessource,
    VoeuCours,
    RegroupementMatiere,
    CoursImpair,
    TrouQuinzaine
};
TLX_ENUM(TypeGenreOption, Esthetique, Regroupement, TrouProf, TrouClasse, DemiHeureStupide, JourneeLibre,
         VoeuRessource, VoeuCours, RegroupementMatiere, CoursImpair, TrouQuinzaine)
// The weights: positive values reward, negative values penalise.
using TypeOptions = TTableauIndexe<TypeGenreOption, int32_t>;

using TypeJourSemaine = uint8_t; // 0..6
using TypeJoursSemaine = TSet<TypeJourSemaine, 0, 6>;
