#pragma once
// The rank sequences of a progression's structure (its top-level folders, a father's sons, a
// folder's items): 1, 2, ... n, renumbered whole by the continuity mode of a rank change.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

class TOrdresFreres {
public:
    // AElement moved to position AOrdre (1 is the first) among AFreres (in rank order; AElement
    // among them or not), then each sibling whose rank is not its position given it through
    // AEcrire. A single sibling gets rank 1. AOrdre below 1 is refused (EOrdrePlusPetitQueUn),
    // beyond n (the count with AElement) too ("Valeur hors limites"), before anything is written.
    static void Renumeroter(std::vector<uint32_t> AFreres, uint32_t AElement, int32_t AOrdre,
                            const std::function<int32_t(uint32_t)>& AOrdreDe,
                            const std::function<void(uint32_t, int32_t)>& AEcrire);
    // A rank a rank change without continuity may write: 1 or more (else EOrdrePlusPetitQueUn).
    static void VerifierOrdre(int32_t AOrdre);
};
