#pragma once
// Two small services on the course table's current course of the current base: the week text a
// list or an export shows for a course ("Q1", "Q2", "H" or "Q") with whether its week was
// forced, and the upkeep of the course record's two sort values after a change of the course.
//
// The sort values follow the course list's sort criteria: two kinds and two course columns
// (numbers of the course column family of engine/display/WinColon.h). Nothing changes the
// criteria, which name the placeholder column: the only key asked is 0.

#include "tables/timetable/TableBrv_Cours.h"

#include <cstdint>

class TBaseXiBrv;

struct TypeCriteresTriCours {
    uint8_t Genre1 = 0;
    uint8_t Genre2 = 0;
    uint8_t Colonne1 = 0;
    uint8_t Colonne2 = 0;
};
extern TypeCriteresTriCours CriteresTriCours;

// The text of the course's week kind; placed, the week is forced when the choice of fortnight
// agrees with a fortnight kind; unplaced, when one fortnight alone is chosen and the kind is not
// every week, which then gives the text of the chosen fortnight.
void TexteSemaineCours(const TypeCours& ACours, String& ATexte, bool& AForce);
// On the current course of the open base's course table; empty and not forced without one.
void TexteSemaineCoursCourant(String& ATexte, bool& AForce);
// The sort key of the current course for a course column; 0 for the placeholder, for a name
// that is no course column, and without a name.
int32_t CleTriCours(const char16_t* ANomColonne);
// Flags: 2 recomputes ValeurTri1, 4 ValeurTri2. A child course is left alone; a changed value
// is written back unchecked; a father's children then take its two values.
inline constexpr uint32_t cTriCours1 = 2;
inline constexpr uint32_t cTriCours2 = 4;
void MettreAJourValeursTriCours(uint32_t AFlags);
// The same on a course of a base, no cursor moved; a missing course is left alone.
void MettreAJourValeursTriCours(TBaseXiBrv* ABase, uint32_t ACours, uint32_t AFlags);
