#pragma once
// The places of a day at which an element of a meeting session is unavailable: 45 words of 32
// bits read as one set of 1440 bits, place p being bit (p mod 32) of word p div 32. Places 0
// to 1439 can be held; a place beyond is never unavailable and is never read or written.

#include <cstdint>
#include <vector>

inline constexpr uint32_t NombrePlacesIndisponibiliteRencontre = 1440;

using TypeIndisponibiliteRencontre = uint32_t[NombrePlacesIndisponibiliteRencontre / 32];
// The same kind of bit set with a variable number of words.
using TypeDynArrayIndisponibiliteRencontre = std::vector<uint32_t>;

inline bool EstIndisponible(const TypeIndisponibiliteRencontre& AEnsemble, uint32_t APlace) {
    if (APlace >= NombrePlacesIndisponibiliteRencontre) return false;
    return (AEnsemble[APlace / 32] >> (APlace % 32) & 1u) != 0;
}

// A place beyond the set is left alone.
inline void SetIndisponible(TypeIndisponibiliteRencontre& AEnsemble, uint32_t APlace, bool AIndisponible) {
    if (APlace >= NombrePlacesIndisponibiliteRencontre) return;
    const uint32_t bit = 1u << (APlace % 32);
    if (AIndisponible)
        AEnsemble[APlace / 32] |= bit;
    else
        AEnsemble[APlace / 32] &= ~bit;
}
