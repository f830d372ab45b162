#pragma once
// Small helpers shared by the units of the course constraints; not for use outside
// engine/constraints.

#include "foundation/calendar/Domaine.h"

#include <bit>
#include <cstdint>

namespace outils_contraintes {

// AFaire(w) for each week w of ADomaine within 1 to 52, ascending.
template <class F>
inline void PourChaqueSemaine(const TypeDomaine& ADomaine, F&& AFaire) {
    for (uint64_t bits = ADomaine.Semaines(); bits != 0; bits &= bits - 1) {
        const uint32_t w = uint32_t(std::countr_zero(bits));
        if (w >= 1 && w <= 52) AFaire(w);
    }
}

} // namespace outils_contraintes
