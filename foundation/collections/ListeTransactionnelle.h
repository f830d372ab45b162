#pragma once
// Transactional ordered list of 32-bit unsigned numbers; duplicates allowed.

#include "foundation/collections/CollectionTransactionnelleCardinal.h"

class TListe_Transactionnelle : public TCollection_Transactionnelle_Cardinal {
    TLX_CLASS(TListe_Transactionnelle, TCollection_Transactionnelle_Cardinal)
public:
    // Positions are not checked: within [0, Count) ([0, Count] for Insert).
    void Append(uint32_t AVal) { InsererInterne(FCount, AVal); }
    void Insert(int32_t APos, uint32_t X) { InsererInterne(APos, X); }
    void MovePos(int32_t APos1, int32_t APos2) { DeplacerInterne(APos1, APos2); }
    void SetVal(int32_t APos, uint32_t AVal) { StockerInterne(APos, AVal); }

    bool Contains(uint32_t AVal) const;
    // Deletes every occurrence, from the last; answers how many.
    int32_t RemoveAll(uint32_t AVal);
    // Clear (inside a level the old content is backed up whole), then the values.
    void Assign(std::span<const uint32_t> AVals);
    void Assign(std::initializer_list<uint32_t> AVals) { Assign(std::span(AVals.begin(), AVals.size())); }

    void RemoveVal(uint32_t AVal) override { RemoveAll(AVal); }
};
