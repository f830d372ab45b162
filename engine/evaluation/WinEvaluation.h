#pragma once
// The engine-wide state that the urgency evaluation of a course sets before it fills the
// place-value grid, and that the scoring of a resource's day reads: the bounds into which one
// place's resource score is clamped, and each day's lunch window. Only this state exists yet;
// the urgency evaluation itself comes with the placement.
//
// Main thread only.

#include <array>
#include <cstdint>

// The bounds of one place's resource score: -MaxInt div n and MaxInt div n for the n values the
// urgency evaluation sums (-MaxInt and MaxInt for none).
extern int32_t BorneInfEvaluationRessource;
extern int32_t BorneSupEvaluationRessource;
// Sets both bounds for ANombreLiensRessources summed values.
void FixerBornesEvaluationRessource(int32_t ANombreLiensRessources);

// Per day of the week, the lunch window: its first place in the day and the place after it.
struct TypePlacesRepasParJour {
    std::array<uint32_t, 7> Debut{};
    std::array<uint32_t, 7> Fin{};
};
extern TypePlacesRepasParJour PlacesRepasParJour;
// Every day's window from the lunch break of the current base's grid (empty without a base).
void InitialiserPlacesRepasParJour();
