#pragma once
// TypeEnsembleDe<T>: a sorted set of unique elements held by value (see CollectionDe.h for
// the record, sharing and positions). The elements in use are strictly ascending in the
// element type's natural order. Adding ascending values costs no search (they are
// appended); set algebra merges the two ascending sequences in one pass.
//
//     TypeEnsembleCardinal e;
//     e.AddNotSorted({5, 3, 5, 9});        // [3, 5, 9]
//     if (e.Contains(5)) ...
//     for (uint32_t n : e) ...             // ascending

#include "foundation/collections/CollectionDe.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <functional>

template <class T>
struct TypeEnsembleDe : TypeCollectionDe<T> {
    static_assert(AvecOrdreNaturel<T>, "a set needs ordered elements");
    using Base = TypeCollectionDe<T>;
    using Base::FCount;
    using Base::FItems;

    // Selects elements; an empty function is "not given" (every element passes).
    using TypeMethodeFiltre = std::function<bool(const T& X)>;

    TypeEnsembleDe() = default;

    // Adds X when absent; True when it was added.
    bool Add(const T& X);
    // Add for values that mostly come ascending, inline where Add is not: one above every element
    // is appended while the storage has room, one equal to the last is present already; the
    // rest as Add.
    bool AddCroissant(const T& X) {
        if (FCount > 0 && !collections_detail::Inferieur(FItems[FCount - 1], X))
            return collections_detail::Inferieur(X, FItems[FCount - 1]) && Add(X);
        if (FCount == FItems.Length()) return Add(X);
        FItems.Modifier()[FCount++] = X; // a shared block is copied; X stays valid in the old one
        return true;
    }
    // Union with AListe; the number of elements gained.
    int32_t Add(const TypeEnsembleDe& AListe);
    // Union with the set made of the values.
    void Add(std::span<const T> AValeurs);
    void Add(std::initializer_list<T> AValeurs) { Add(Base::Ouvert(AValeurs)); }
    // Adds the values one by one (duplicates dropped).
    void AddNotSorted(std::span<const T> AValeurs);
    void AddNotSorted(std::initializer_list<T> AValeurs) { AddNotSorted(Base::Ouvert(AValeurs)); }
    // Becomes the set of the values: storage of their number, then each value added.
    void Assign(std::span<const T> AValeurs);
    void Assign(std::initializer_list<T> AValeurs) { Assign(Base::Ouvert(AValeurs)); }

    // Removes X; True when it was present.
    bool Remove(const T& X);
    // Difference with AListe; the number removed.
    int32_t Remove(const TypeEnsembleDe& AListe);
    void Remove(std::span<const T> AValeurs);
    void Remove(std::initializer_list<T> AValeurs) { Remove(Base::Ouvert(AValeurs)); }

    // Keeps only the common elements.
    void Intersect(const TypeEnsembleDe& AListe) { *this = Intersection(*this, AListe); }
    void Intersect(std::span<const T> AValeurs) { Intersect(DepuisValeurs(AValeurs)); }
    void Intersect(std::initializer_list<T> AValeurs) { Intersect(Base::Ouvert(AValeurs)); }
    // True as soon as one element or value is contained in this set.
    bool Intersects(const TypeEnsembleDe& AListe) const;
    bool Intersects(std::span<const T> AValeurs) const;
    bool Intersects(std::initializer_list<T> AValeurs) const { return Intersects(Base::Ouvert(AValeurs)); }

    bool Contains(const T& X) const {
        int32_t pos;
        return FCount != 0 && Dichotomy(X, pos, 0);
    }
    // Binary search from position 0: the position found, or where X would be inserted.
    bool FindPos(const T& X, int32_t& APos) const { return Dichotomy(X, APos, 0); }
    // Binary search of X among the positions [ABorneInf, FCount).
    bool Dichotomy(const T& X, int32_t& AOuInserer, int32_t ABorneInf) const;

    // The elements of a range (start and end positions; the whole set for the first form)
    // that the filter selects, ascending.
    std::vector<T> GetItems(const TypeMethodeFiltre& AFiltre = {}) const { return GetItems(0, 0, AFiltre); }
    std::vector<T> GetItems(int32_t ADebut, int32_t AApresFin, const TypeMethodeFiltre& AFiltre = {}) const;
    // The same selection as a new set.
    TypeEnsembleDe Extract(const TypeMethodeFiltre& AFiltre = {}) const { return Extract(0, 0, AFiltre); }
    TypeEnsembleDe Extract(int32_t ADebut, int32_t AApresFin, const TypeMethodeFiltre& AFiltre = {}) const;

    // A total order on sets: different counts give the difference of the counts (not
    // clamped); else the first pair of elements that differ gives -1 or 1; 0 when equal.
    static int32_t CompareTotal(const TypeEnsembleDe& AEns1, const TypeEnsembleDe& AEns2);

    friend bool operator==(const TypeEnsembleDe& A, const TypeEnsembleDe& B) { return A.EgalA(B); }
    // Inclusion: A <= B is A a subset of B; < is a strict subset.
    friend bool operator<=(const TypeEnsembleDe& A, const TypeEnsembleDe& B) { return Inclus(A, B); }
    friend bool operator<(const TypeEnsembleDe& A, const TypeEnsembleDe& B) {
        return A.FCount < B.FCount && Inclus(A, B);
    }
    friend bool operator>=(const TypeEnsembleDe& A, const TypeEnsembleDe& B) { return Inclus(B, A); }
    friend bool operator>(const TypeEnsembleDe& A, const TypeEnsembleDe& B) {
        return B.FCount < A.FCount && Inclus(B, A);
    }
    friend TypeEnsembleDe operator+(const TypeEnsembleDe& A, const TypeEnsembleDe& B) { return Union(A, B); }
    friend TypeEnsembleDe operator-(const TypeEnsembleDe& A, const TypeEnsembleDe& B) {
        return Difference(A, B);
    }
    friend TypeEnsembleDe operator*(const TypeEnsembleDe& A, const TypeEnsembleDe& B) {
        return Intersection(A, B);
    }
    // Symmetric difference (xor): the elements of exactly one of the two.
    friend TypeEnsembleDe operator^(const TypeEnsembleDe& A, const TypeEnsembleDe& B) {
        return DifferenceSymetrique(A, B);
    }

private:
    static TypeEnsembleDe DepuisValeurs(std::span<const T> AValeurs);
    // An empty set whose storage has ALength slots.
    static TypeEnsembleDe AvecStockage(int32_t ALength);
    static bool Inclus(const TypeEnsembleDe& A, const TypeEnsembleDe& B);
    static TypeEnsembleDe Union(const TypeEnsembleDe& A, const TypeEnsembleDe& B);
    static TypeEnsembleDe Difference(const TypeEnsembleDe& A, const TypeEnsembleDe& B);
    static TypeEnsembleDe Intersection(const TypeEnsembleDe& A, const TypeEnsembleDe& B);
    static TypeEnsembleDe DifferenceSymetrique(const TypeEnsembleDe& A, const TypeEnsembleDe& B);
};

using TypeEnsembleCardinal = TypeEnsembleDe<uint32_t>;
using TypeEnsembleInteger = TypeEnsembleDe<int32_t>;
// Date-times are equal only when exactly equal.
using TypeEnsembleDateTime = TypeEnsembleDe<TDateTime>;
using TypeEnsembleString = TypeEnsembleDe<String>;
// The sets of records (TypeEnsembleGenreRessourceEtNumero, TypeEnsemblePages) are declared
// beside their element records.

// ---------------------------------------------------------------------------------------

template <class T>
bool TypeEnsembleDe<T>::Add(const T& X) {
    if (FCount == 0 || collections_detail::Inferieur(FItems[FCount - 1], X)) {
        this->AjouterALaFin(X);
        return true;
    }
    int32_t pos;
    if (Dichotomy(X, pos, 0)) return false;
    this->InsererA(pos, X);
    return true;
}

template <class T>
int32_t TypeEnsembleDe<T>::Add(const TypeEnsembleDe& AListe) {
    const int32_t avant = FCount;
    *this = Union(*this, AListe);
    return FCount - avant;
}

template <class T>
void TypeEnsembleDe<T>::Add(std::span<const T> AValeurs) {
    *this = Union(*this, DepuisValeurs(AValeurs));
}

template <class T>
void TypeEnsembleDe<T>::AddNotSorted(std::span<const T> AValeurs) {
    if (this->Chevauche(AValeurs)) return AddNotSorted(std::vector<T>(AValeurs.begin(), AValeurs.end()));
    for (const T& v : AValeurs) Add(v);
}

template <class T>
void TypeEnsembleDe<T>::Assign(std::span<const T> AValeurs) {
    // Adding many values in random order costs a shift of the storage for each: a long
    // unsorted array is sorted first, which turns every Add into an append and gives the
    // same set.
    constexpr size_t SeuilTri = 32;
    const bool aTrier = AValeurs.size() > SeuilTri &&
                        !std::is_sorted(AValeurs.begin(), AValeurs.end(), collections_detail::Inferieur<T>);
    if (aTrier || this->Chevauche(AValeurs)) {
        std::vector<T> valeurs(AValeurs.begin(), AValeurs.end());
        if (aTrier) collections_detail::TrierNaturel(valeurs.data(), int32_t(valeurs.size()));
        return Assign(valeurs);
    }
    FCount = 0;
    FItems = TTableauPartage<T>(collections_detail::Longueur(AValeurs.size()));
    for (const T& v : AValeurs) Add(v);
}

template <class T>
bool TypeEnsembleDe<T>::Remove(const T& X) {
    int32_t pos;
    if (!Dichotomy(X, pos, 0)) return false;
    Base::Delete(pos);
    return true;
}

template <class T>
int32_t TypeEnsembleDe<T>::Remove(const TypeEnsembleDe& AListe) {
    const int32_t avant = FCount;
    *this = Difference(*this, AListe);
    return avant - FCount;
}

template <class T>
void TypeEnsembleDe<T>::Remove(std::span<const T> AValeurs) {
    *this = Difference(*this, DepuisValeurs(AValeurs));
}

template <class T>
bool TypeEnsembleDe<T>::Intersects(const TypeEnsembleDe& AListe) const {
    // AListe is ascending: each search starts where the previous one ended.
    int32_t borne = 0;
    for (int32_t i = 0; i < AListe.FCount && borne < FCount; ++i)
        if (Dichotomy(AListe.FItems[i], borne, borne)) return true;
    return false;
}

template <class T>
bool TypeEnsembleDe<T>::Intersects(std::span<const T> AValeurs) const {
    for (const T& v : AValeurs)
        if (Contains(v)) return true;
    return false;
}

template <class T>
bool TypeEnsembleDe<T>::Dichotomy(const T& X, int32_t& AOuInserer, int32_t ABorneInf) const {
    const T* e = FItems.data();
    int32_t bas = ABorneInf;
    int32_t haut = FCount - 1;
    while (haut >= bas) {
        const int32_t milieu = int32_t((uint32_t(bas) + uint32_t(haut)) >> 1);
        if (collections_detail::Inferieur(e[milieu], X))
            bas = milieu + 1;
        else if (collections_detail::Egal(e[milieu], X)) {
            AOuInserer = milieu;
            return true;
        } else
            haut = milieu - 1;
    }
    AOuInserer = bas;
    return false;
}

template <class T>
std::vector<T> TypeEnsembleDe<T>::GetItems(int32_t ADebut, int32_t AApresFin,
                                           const TypeMethodeFiltre& AFiltre) const {
    ADebut = std::max(collections_detail::Debut(ADebut, FCount), 0);
    AApresFin = std::min(collections_detail::Fin(AApresFin, FCount), FCount);
    std::vector<T> resultat;
    for (int32_t i = ADebut; i < AApresFin; ++i)
        if (!AFiltre || AFiltre(FItems[i])) resultat.push_back(FItems[i]);
    resultat.shrink_to_fit();
    return resultat;
}

template <class T>
TypeEnsembleDe<T> TypeEnsembleDe<T>::Extract(int32_t ADebut, int32_t AApresFin,
                                             const TypeMethodeFiltre& AFiltre) const {
    ADebut = std::max(collections_detail::Debut(ADebut, FCount), 0);
    AApresFin = std::min(collections_detail::Fin(AApresFin, FCount), FCount);
    TypeEnsembleDe resultat;
    for (int32_t i = ADebut; i < AApresFin; ++i)
        if (!AFiltre || AFiltre(FItems[i])) resultat.AjouterALaFin(FItems[i]);
    return resultat;
}

template <class T>
int32_t TypeEnsembleDe<T>::CompareTotal(const TypeEnsembleDe& AEns1, const TypeEnsembleDe& AEns2) {
    if (AEns1.FCount != AEns2.FCount) return AEns1.FCount - AEns2.FCount;
    for (int32_t i = 0; i < AEns1.FCount; ++i) {
        const T& a = AEns1.FItems[i];
        const T& b = AEns2.FItems[i];
        if (!collections_detail::Egal(a, b)) return collections_detail::Inferieur(a, b) ? -1 : 1;
    }
    return 0;
}

template <class T>
TypeEnsembleDe<T> TypeEnsembleDe<T>::DepuisValeurs(std::span<const T> AValeurs) {
    TypeEnsembleDe resultat;
    resultat.Assign(AValeurs);
    return resultat;
}

template <class T>
TypeEnsembleDe<T> TypeEnsembleDe<T>::AvecStockage(int32_t ALength) {
    TypeEnsembleDe resultat;
    resultat.FItems = TTableauPartage<T>(ALength);
    return resultat;
}

template <class T>
bool TypeEnsembleDe<T>::Inclus(const TypeEnsembleDe& A, const TypeEnsembleDe& B) {
    if (A.FCount > B.FCount) return false;
    int32_t borne = 0;
    for (int32_t i = 0; i < A.FCount; ++i) {
        if (!B.Dichotomy(A.FItems[i], borne, borne)) return false;
        ++borne;
    }
    return true;
}

template <class T>
TypeEnsembleDe<T> TypeEnsembleDe<T>::Union(const TypeEnsembleDe& A, const TypeEnsembleDe& B) {
    using collections_detail::Inferieur;
    TypeEnsembleDe r = AvecStockage(collections_detail::SommeLongueurs(A.FCount, B.FCount));
    T* d = r.FItems.Modifier();
    const T* a = A.FItems.data();
    const T* b = B.FItems.data();
    int32_t i = 0, j = 0, n = 0;
    while (i < A.FCount && j < B.FCount) {
        if (Inferieur(a[i], b[j]))
            d[n++] = a[i++];
        else if (collections_detail::Egal(a[i], b[j])) {
            d[n++] = a[i++];
            ++j;
        } else
            d[n++] = b[j++];
    }
    n = int32_t(std::copy(a + i, a + A.FCount, d + n) - d);
    n = int32_t(std::copy(b + j, b + B.FCount, d + n) - d);
    r.FCount = n;
    return r;
}

template <class T>
TypeEnsembleDe<T> TypeEnsembleDe<T>::Difference(const TypeEnsembleDe& A, const TypeEnsembleDe& B) {
    TypeEnsembleDe r = AvecStockage(A.FCount);
    T* d = r.FItems.Modifier();
    int32_t borne = 0, n = 0;
    for (int32_t i = 0; i < A.FCount; ++i) {
        if (B.Dichotomy(A.FItems[i], borne, borne))
            ++borne;
        else
            d[n++] = A.FItems[i];
    }
    r.FCount = n;
    return r;
}

template <class T>
TypeEnsembleDe<T> TypeEnsembleDe<T>::Intersection(const TypeEnsembleDe& A, const TypeEnsembleDe& B) {
    using collections_detail::Inferieur;
    TypeEnsembleDe r = AvecStockage(std::max(A.FCount, B.FCount));
    T* d = r.FItems.Modifier();
    const T* a = A.FItems.data();
    const T* b = B.FItems.data();
    int32_t i = 0, j = 0, n = 0;
    while (i < A.FCount && j < B.FCount) {
        if (Inferieur(a[i], b[j]))
            ++i;
        else if (collections_detail::Egal(a[i], b[j])) {
            d[n++] = a[i++];
            ++j;
        } else
            ++j;
    }
    r.FCount = n;
    return r;
}

template <class T>
TypeEnsembleDe<T> TypeEnsembleDe<T>::DifferenceSymetrique(const TypeEnsembleDe& A, const TypeEnsembleDe& B) {
    using collections_detail::Inferieur;
    TypeEnsembleDe r = AvecStockage(collections_detail::SommeLongueurs(A.FCount, B.FCount));
    T* d = r.FItems.Modifier();
    const T* a = A.FItems.data();
    const T* b = B.FItems.data();
    int32_t i = 0, j = 0, n = 0;
    while (i < A.FCount && j < B.FCount) {
        if (Inferieur(a[i], b[j]))
            d[n++] = a[i++];
        else if (collections_detail::Egal(a[i], b[j])) {
            ++i;
            ++j;
        } else
            d[n++] = b[j++];
    }
    n = int32_t(std::copy(a + i, a + A.FCount, d + n) - d);
    n = int32_t(std::copy(b + j, b + B.FCount, d + n) - d);
    r.FCount = n;
    return r;
}

// Instantiated once, in EnsembleDe.cpp.
extern template struct TypeEnsembleDe<uint32_t>;
extern template struct TypeEnsembleDe<int32_t>;
extern template struct TypeEnsembleDe<double>;
extern template struct TypeEnsembleDe<TDateTime>;
extern template struct TypeEnsembleDe<String>;
