#pragma once
// The engine's process-wide state, prepared once at start-up before any base is loaded: the
// violation-class registry emptied, the calculation trace and the 21 debugging profilers made,
// the reserves of intermediate grids (plain and relaxed) made, and the values the calculation
// caches fill for a loaded base set to none (grid, diagnostics, resources awaiting an update,
// representative weeks and twins). The serialisable exceptions register themselves by class
// name when their units load.
//
// Counted: only the first InitialiserMoteur acts, and only the FinaliserMoteur that matches it
// frees what it made (the profilers, then the trace). Main thread only.

#include "foundation/text/TypesAffichage.h"

#include <array>
#include <cstdint>

void InitialiserMoteur();
void FinaliserMoteur();
// How many InitialiserMoteur are not yet matched by a FinaliserMoteur.
int32_t InitialisationsMoteur();

// The 16 colours of the EGA palette in its order, as 0x00BBGGRR.
inline constexpr TColor CouleurRVB(uint8_t ARouge, uint8_t AVert, uint8_t ABleu) {
    return TColor(ARouge) | TColor(AVert) << 8 | TColor(ABleu) << 16;
}
inline constexpr std::array<TColor, 16> CouleursEGA = {
    CouleurRVB(0, 0, 0),       CouleurRVB(0, 0, 128),     CouleurRVB(0, 128, 0),     CouleurRVB(0, 255, 255),
    CouleurRVB(255, 0, 0),     CouleurRVB(128, 0, 128),   CouleurRVB(128, 0, 0),     CouleurRVB(192, 192, 192),
    CouleurRVB(128, 128, 128), CouleurRVB(0, 0, 255),     CouleurRVB(0, 255, 0),     CouleurRVB(128, 255, 255),
    CouleurRVB(255, 128, 128), CouleurRVB(255, 0, 255),   CouleurRVB(255, 255, 0),   CouleurRVB(255, 255, 255)};
