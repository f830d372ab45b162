#pragma once
// Pronounceable lower-case pseudo-words drawn from a weighted table of letter groups, and the
// process's uniform draws they and the other random values are made of. Class methods only: no
// state is kept between calls; each thread draws from its own generator, seeded once.

#include "foundation/rtl/String.h"

#include <cstdint>

// The uniform draws: an integer in 0 to n - 1 (0 when n is 0) and a real in [0, 1).
uint32_t TirageEntier(uint32_t AN);
double TirageReel();

class TRandomMot {
public:
    TRandomMot() = delete;

    // A word alternating vowel and consonant groups around a target length drawn from a normal
    // law (mean 9.6, deviation 4.8). ALongueurMax 1: one letter a to z. ALongueurMax 2 or more:
    // the target stays below it and a longer word is cut to ALongueurMax characters; 0 or less:
    // no maximum. ALongueurMin not 0: the target stays above it (the caller keeps it at most
    // ALongueurMax - 2 when both are given).
    static String GetMot(int32_t ALongueurMax, int32_t ALongueurMin);
};
