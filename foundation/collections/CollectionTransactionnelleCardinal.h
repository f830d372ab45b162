#pragma once
// The transactional collection of 32-bit unsigned numbers, base of the transactional list
// and set, with its live enumerator.

#include "foundation/collections/CollectionTransactionnelle.h"

#include <iterator>

class TCollection_Transactionnelle_Cardinal;

// Reads the collection as it is at each step: elements added or removed during the
// enumeration are seen.
struct TypeEnumerateur_Collection_Cardinal {
    const TCollection_Transactionnelle_Cardinal* FColl;
    int32_t FPos = -1;
    uint32_t FCurrent = 0;

    bool MoveNext();
    uint32_t Current() const { return FCurrent; }
};

// Range-for over the live enumerator.
class TIterateurCollectionCardinal {
public:
    explicit TIterateurCollectionCardinal(TypeEnumerateur_Collection_Cardinal AEnum)
        : FEnum(AEnum), FEncore(FEnum.MoveNext()) {}
    uint32_t operator*() const { return FEnum.Current(); }
    TIterateurCollectionCardinal& operator++() {
        FEncore = FEnum.MoveNext();
        return *this;
    }
    bool operator!=(std::default_sentinel_t) const { return FEncore; }

private:
    TypeEnumerateur_Collection_Cardinal FEnum;
    bool FEncore;
};

class TCollection_Transactionnelle_Cardinal : public TCollection_Transactionnelle<uint32_t> {
    TLX_CLASS(TCollection_Transactionnelle_Cardinal, TCollection_Transactionnelle<uint32_t>)
public:
    void ExecuterOp(TypeGenreRollback AGenre, const TypeOpPosVal* APayload) override;
    // Removes the value: every occurrence from a list, the element from a set.
    virtual void RemoveVal(uint32_t AVal) = 0;

    TypeEnumerateur_Collection_Cardinal GetEnumerator() const { return {this}; }
    TIterateurCollectionCardinal begin() const { return TIterateurCollectionCardinal(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }
};

inline bool TypeEnumerateur_Collection_Cardinal::MoveNext() {
    ++FPos;
    if (FPos < FColl->Count()) FCurrent = FColl->GetVal(FPos);
    return FPos < FColl->Count();
}
