#pragma once
// The kinds of grid in which courses are shown.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreGrille : uint8_t { GrilleZoV, PlanningGeneral, PlanningHebdo, PlanningJour, PlanningConseil };
TLX_ENUM(TypeGenreGrille, GrilleZoV, PlanningGeneral, PlanningHebdo, PlanningJour, PlanningConseil)
inline constexpr size_t NombreGenresGrille = 5;
