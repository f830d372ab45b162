#pragma once
// Transactional sorted set of 32-bit unsigned numbers: strictly ascending, unsigned order.

#include "foundation/collections/CollectionTransactionnelleCardinal.h"

class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal {
    TLX_CLASS(TEnsemble_Transactionnel, TCollection_Transactionnelle_Cardinal)
public:
    // True when added (it was absent).
    bool Add(uint32_t AVal);
    // True when it was present.
    bool Remove(uint32_t AVal);
    bool Contains(uint32_t AVal) const;
    // The position, or -(Count + 1) when absent.
    int32_t Find(uint32_t AVal) const;
    // Clear, then the ascending values, a repeated value kept once. A value below its
    // predecessor raises ERangeError and leaves the set empty.
    void AssignSorted(std::span<const uint32_t> AVals);
    void AssignSorted(std::initializer_list<uint32_t> AVals) {
        AssignSorted(std::span(AVals.begin(), AVals.size()));
    }

    void RemoveVal(uint32_t AVal) override { Remove(AVal); }

private:
    // Binary search from position 0: the position found, or where AVal would be inserted.
    bool Dichotomy(uint32_t AVal, int32_t& AOuInserer) const;
};
