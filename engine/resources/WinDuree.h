#pragma once
// Hours as grid places, and the abbreviations the duration texts use.

#include "foundation/rtl/String.h"

#include <cstdint>

// Twice the whole places in that many hours, rounded to a multiple of the place duration of
// the base of that number (duration tool, rounding mode 9); 0 when the base is not loaded.
int32_t NombrePlacesDoubleDeHeures(int32_t ANumeroBase, double AHeures);

// The first character of the hour abbreviation ("h") and the minute abbreviation ("mn"): the
// untranslated texts until ChargerAbreviationsDuree loads them through the resource loaders
// (the program calls it once they are set up; at static initialisation they may not be).
void ChargerAbreviationsDuree();
extern char16_t CaractereHeure;
extern String TexteAbreviationMinute;
