#pragma once
// What the record collections share: the two-field record (count, shared storage), its
// iterators, and the operations common to the sorted sets (EnsembleDe.h) and the lists
// (ListeDe.h).
//
// A collection is a value: copying it copies the count and shares the storage; every
// operation that writes into the storage first makes it unshared, so two copies never see
// each other's later writes. Reading never copies.
//
// Positions: a start position that is negative counts from the end (-1 is the last
// element); an exclusive end position that is negative counts from the end the same way,
// and 0 means "to the end". Slots past the count that a deletion vacates are reset
// (0, nil, empty string), so the storage never keeps a stale reference.

#include "foundation/collections/TableauPartage.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

class TObject;

using TCardinalDynArray = std::vector<uint32_t>;
using TIntegerDynArray = std::vector<int32_t>;
using TObjectDynArray = std::vector<TObject*>;
using TByteDynArray = std::vector<uint8_t>;

namespace collections_detail {

// Raises ERangeError with the run-time library's range-check message.
[[noreturn]] void LeverErreurEtendue();

// Length of the storage once it must grow past ACount elements: 8, 12, 18, 27, 40...
constexpr int32_t CapaciteSuivante(int32_t ACount) {
    if (ACount < 8) return 8;
    const int64_t c = int64_t(ACount) + ACount / 2;
    return c > INT32_MAX ? INT32_MAX : int32_t(c);
}
// Sum of two lengths, raising ERangeError past the largest storage.
int32_t SommeLongueurs(int32_t A, int32_t B);
// The number of values of an open array, raising ERangeError past the largest storage.
inline int32_t Longueur(size_t ANombre) {
    if (ANombre > size_t(INT32_MAX)) LeverErreurEtendue();
    return int32_t(ANombre);
}

// A start position: negative counts from the end.
constexpr int32_t Debut(int32_t APos, int32_t ACount) {
    return APos < 0 ? APos + ACount : APos;
}
// An exclusive end position: negative counts from the end, 0 is the count.
constexpr int32_t Fin(int32_t APos, int32_t ACount) {
    return APos <= 0 ? APos + ACount : APos;
}

// The natural order of the elements: numbers by value (Cardinal unsigned, Integer signed),
// strings by UTF-16 code unit, object references by address, records by their operators.
template <class T>
bool Inferieur(const T& A, const T& B) {
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<uintptr_t>(A) < reinterpret_cast<uintptr_t>(B);
    else
        return A < B;
}
template <class T>
bool Egal(const T& A, const T& B) {
    return A == B;
}
template <class T>
int ComparerNaturel(const T& A, const T& B) {
    return Inferieur(A, B) ? -1 : Inferieur(B, A) ? 1 : 0;
}

// The lists' quicksort, written once over positions: Comparer gives the sign of the
// element at the first position against the one at the second, Echanger swaps two.
struct TOperationsTri {
    void* Contexte;
    int (*Comparer)(void* AContexte, int32_t I, int32_t J);
    void (*Echanger)(void* AContexte, int32_t I, int32_t J);
};
// Sorts the positions [ABas, AHaut]; not stable.
void TriRapide(const TOperationsTri& AOperations, int32_t ABas, int32_t AHaut);

// Sorts AElements in the natural order with TriRapide.
template <class T>
void TrierNaturel(T* AElements, int32_t ANombre) {
    if (ANombre < 2) return;
    TOperationsTri ops{AElements,
                       [](void* c, int32_t i, int32_t j) {
                           T* e = static_cast<T*>(c);
                           return ComparerNaturel(e[i], e[j]);
                       },
                       [](void* c, int32_t i, int32_t j) {
                           T* e = static_cast<T*>(c);
                           std::swap(e[i], e[j]);
                       }};
    TriRapide(ops, 0, ANombre - 1);
}

} // namespace collections_detail

// Element types with a natural order (the sets, and the lists' sorts).
template <class T>
concept AvecOrdreNaturel = requires(const T& a) {
    bool(a < a);
};

// End of an iteration, for range-for.
struct TFinIteration {};

// Forward iterator: holds the storage and the count as they were when it was made, so that
// changing the collection during an iteration changes neither the elements nor the number
// of steps. Explicit protocol: MoveNext tells whether an element remains (and does not
// move); GetCurrent reads it and steps on. Range-for uses * and ++ instead.
template <class T>
struct TIterateurFwdDe {
    TTableauPartage<T> FItems;
    int32_t FLimIndex = 0;
    int32_t FIndexCourant = 0;

    bool MoveNext() const { return FIndexCourant != FLimIndex; }
    const T& GetCurrent() { return FItems[FIndexCourant++]; }

    TIterateurFwdDe begin() const { return *this; }
    TFinIteration end() const { return {}; }
    const T& operator*() const { return FItems[FIndexCourant]; }
    TIterateurFwdDe& operator++() {
        ++FIndexCourant;
        return *this;
    }
    bool operator==(TFinIteration) const { return FIndexCourant == FLimIndex; }
};

// Reverse iterator, from the last element to the first, over the storage as it was when it
// was made. Explicit protocol: MoveNext steps back and tells whether it could; GetCurrent
// reads the element it stands on. Range-for (on Rev() directly) uses * and ++.
template <class T>
struct TIterateurRevDe {
    TTableauPartage<T> FItems;
    int32_t FIndexCourant = 0;

    bool MoveNext() {
        if (FIndexCourant == 0) return false;
        --FIndexCourant;
        return true;
    }
    const T& GetCurrent() const { return FItems[FIndexCourant]; }
    TIterateurRevDe GetEnumerator() const { return *this; }

    TIterateurRevDe begin() const { return *this; }
    TFinIteration end() const { return {}; }
    const T& operator*() const { return FItems[FIndexCourant - 1]; }
    TIterateurRevDe& operator++() {
        --FIndexCourant;
        return *this;
    }
    bool operator==(TFinIteration) const { return FIndexCourant == 0; }
};

// The record both families are made of: FCount elements in use at the front of FItems,
// whose length is the capacity.
template <class T>
struct TypeCollectionDe {
    using TIterateurFwd = TIterateurFwdDe<T>;
    using TIterateurRev = TIterateurRevDe<T>;

    int32_t FCount = 0;
    TTableauPartage<T> FItems;

    TypeCollectionDe() = default;

    int32_t Count() const { return FCount; }

    // Count 0, storage released.
    void Init() {
        FCount = 0;
        FItems.Liberer();
    }
    // Count 0, storage kept.
    void Clear();
    // Storage length ALength; the count is cut to it when larger.
    void Grow(int32_t ALength);

    // Element at N, unchecked: 0 <= N < FCount.
    const T& GetVal(int32_t N) const {
        assert(N >= 0 && N < FCount);
        return FItems[N];
    }
    // Element at a start position; outside the elements raises ERangeError.
    const T& GetValVerifiee(int32_t N) const {
        N = collections_detail::Debut(N, FCount);
        if (uint32_t(N) >= uint32_t(FCount)) collections_detail::LeverErreurEtendue();
        return FItems[N];
    }

    // A new dynamic array holding exactly the elements.
    std::vector<T> Items() const { return std::vector<T>(FItems.begin(), FItems.begin() + FCount); }
    // The storage itself, trimmed to the count (reallocated when longer); for reading only.
    const TTableauPartage<T>& _ItemsByRef();

    TIterateurFwd GetEnumerator() const { return {FItems, FCount, 0}; }
    TIterateurRev Rev() const { return {FItems, FCount}; }
    TIterateurFwd begin() const { return GetEnumerator(); }
    TFinIteration end() const { return {}; }

    // Same count, and the elements equal the values position by position.
    bool IsEqual(std::span<const T> AValeurs) const;
    bool IsEqual(std::initializer_list<T> AValeurs) const { return IsEqual(Ouvert(AValeurs)); }

    // Removes and returns the element at a start position (unchecked).
    T Delete(int32_t APos);
    // Removes [ADebut, AApresFin); nothing when the range is empty.
    void Delete(int32_t ADebut, int32_t AApresFin);

protected:
    static std::span<const T> Ouvert(std::initializer_list<T> A) { return {A.begin(), A.size()}; }
    std::span<const T> Elements() const { return {FItems.data(), size_t(FCount)}; }
    // Whether values lie in this collection's own storage (a writer copies them first).
    bool Chevauche(std::span<const T> A) const;
    bool EgalA(const TypeCollectionDe& A) const { return IsEqual(A.Elements()); }
    // The storage, unshared and with room for one more element (growth rule when full).
    T* PreparerAjout();
    void AjouterALaFin(const T& X);
    // Inserts X before APos (0 <= APos <= FCount).
    void InsererA(int32_t APos, const T& X);
    // Resets the slots [ADe, AJusque) of the unshared storage.
    void Effacer(int32_t ADe, int32_t AJusque) {
        T* e = FItems.Modifier();
        std::fill(e + ADe, e + AJusque, T{});
    }
};

template <class T>
void TypeCollectionDe<T>::Clear() {
    // Values that hold references (strings) are released, unless another copy shares them.
    if constexpr (!std::is_trivially_destructible_v<T>)
        if (!FItems.EstPartage()) Effacer(0, FCount);
    FCount = 0;
}

template <class T>
void TypeCollectionDe<T>::Grow(int32_t ALength) {
    FItems.SetLength(ALength);
    if (ALength < FCount) FCount = ALength;
}

template <class T>
const TTableauPartage<T>& TypeCollectionDe<T>::_ItemsByRef() {
    if (FItems.Length() != FCount) FItems.SetLength(FCount);
    return FItems;
}

template <class T>
bool TypeCollectionDe<T>::IsEqual(std::span<const T> AValeurs) const {
    if (size_t(FCount) != AValeurs.size()) return false;
    for (int32_t i = 0; i < FCount; ++i)
        if (!collections_detail::Egal(FItems[i], AValeurs[i])) return false;
    return true;
}

template <class T>
T TypeCollectionDe<T>::Delete(int32_t APos) {
    APos = collections_detail::Debut(APos, FCount);
    assert(APos >= 0 && APos < FCount);
    T* e = FItems.Modifier();
    T resultat = std::move(e[APos]);
    std::move(e + APos + 1, e + FCount, e + APos);
    e[--FCount] = T{};
    return resultat;
}

template <class T>
void TypeCollectionDe<T>::Delete(int32_t ADebut, int32_t AApresFin) {
    ADebut = std::max(collections_detail::Debut(ADebut, FCount), 0);
    AApresFin = std::min(collections_detail::Fin(AApresFin, FCount), FCount);
    if (ADebut >= AApresFin) return;
    T* e = FItems.Modifier();
    std::move(e + AApresFin, e + FCount, e + ADebut);
    const int32_t reste = FCount - (AApresFin - ADebut);
    std::fill(e + reste, e + FCount, T{});
    FCount = reste;
}

template <class T>
bool TypeCollectionDe<T>::Chevauche(std::span<const T> A) const {
    if (A.empty() || FItems.Length() == 0) return false;
    const auto debut = reinterpret_cast<uintptr_t>(FItems.begin());
    const auto fin = reinterpret_cast<uintptr_t>(FItems.end());
    const auto a = reinterpret_cast<uintptr_t>(A.data());
    return a < fin && debut < a + A.size_bytes();
}

template <class T>
T* TypeCollectionDe<T>::PreparerAjout() {
    if (FItems.Length() <= FCount) FItems.SetLength(collections_detail::CapaciteSuivante(FCount));
    return FItems.Modifier();
}

template <class T>
void TypeCollectionDe<T>::AjouterALaFin(const T& X) {
    if (FCount < FItems.Length()) {
        // A shared block is copied; X, even if it lies in it, stays valid in the old one.
        FItems.Modifier()[FCount] = X;
    } else {
        T copie(X); // X may lie in the storage that growing frees
        PreparerAjout()[FCount] = std::move(copie);
    }
    ++FCount;
}

template <class T>
void TypeCollectionDe<T>::InsererA(int32_t APos, const T& X) {
    assert(APos >= 0 && APos <= FCount);
    T copie(X);
    T* e = PreparerAjout();
    std::move_backward(e + APos, e + FCount, e + FCount + 1);
    e[APos] = std::move(copie);
    ++FCount;
}

// The members of the families in use everywhere are instantiated once, in CollectionDe.cpp,
// EnsembleDe.cpp and ListeDe.cpp.
extern template struct TypeCollectionDe<uint32_t>;
extern template struct TypeCollectionDe<int32_t>;
extern template struct TypeCollectionDe<double>;
extern template struct TypeCollectionDe<TDateTime>;
extern template struct TypeCollectionDe<String>;
extern template struct TypeCollectionDe<TObject*>;
