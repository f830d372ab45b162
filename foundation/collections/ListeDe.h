#pragma once
// TypeListeDe<T>: an ordered list held by value (see CollectionDe.h for the record, sharing
// and positions). It keeps insertion order and allows duplicates. Searches compare with ==;
// the sorts (SortInPlace, GetSort, AddNoDup) use the natural order or a comparison method
// and exist only for element types that have an order.
//
//     TypeListeCardinal l;
//     l.Append({30, 10, 20});
//     auto ordre = l.GetSort();             // [1, 2, 0]; l is unchanged
//     l.Delete(-1);                         // removes the last element

#include "foundation/collections/CollectionDe.h"
#include "foundation/rtl/String.h"

#include <functional>

template <class T>
struct TypeListeDe : TypeCollectionDe<T> {
    using Base = TypeCollectionDe<T>;
    using Base::FCount;
    using Base::FItems;

    // Negative, zero or positive as X sorts before, with or after Y; an empty function is
    // "not given" (the natural order is used).
    using TypeMethodeComparaisonListe = std::function<int(const T& X, const T& Y)>;

    TypeListeDe() = default;

    // Storage := a copy of ASource; count := its length.
    void SetItems(std::span<const T> ASource);
    // Checked write at a start position; outside the elements raises ERangeError.
    void SetValVerifiee(int32_t N, const T& X);

    void Append(const T& X) { this->AjouterALaFin(X); }
    void Append(std::span<const T> AValeurs);
    void Append(std::initializer_list<T> AValeurs) { Append(Base::Ouvert(AValeurs)); }
    void Append(const TypeListeDe& AListe) { Append(AListe.Elements()); }

    // Inserts before a start position (0 = front).
    void Insert(int32_t APos, const T& X) { this->InsererA(collections_detail::Debut(APos, FCount), X); }
    // Inserts the values as a block; a storage too small becomes exactly large enough.
    void Insert(int32_t APos, std::span<const T> AValeurs);
    void Insert(int32_t APos, std::initializer_list<T> AValeurs) { Insert(APos, Base::Ouvert(AValeurs)); }
    void Insert(int32_t APos, const TypeListeDe& AListe) { Insert(APos, AListe.Elements()); }

    // Moves the element at APos1 to APos2, shifting those between by one (positions as
    // they stand, unchecked).
    void MovePos(int32_t APos1, int32_t APos2);

    using Base::Delete;
    // Removes the elements at the given ascending positions (unchecked).
    void Delete(std::span<const int32_t> APositions);
    void Delete(std::initializer_list<int32_t> APositions) { Delete(std::span<const int32_t>(APositions)); }

    // Count 0, storage released, then each value appended.
    void Assign(std::span<const T> AValeurs);
    void Assign(std::initializer_list<T> AValeurs) { Assign(Base::Ouvert(AValeurs)); }
    // Same count and a full copy of AListe's storage.
    void Assign(const TypeListeDe& AListe);

    bool Contains(const T& X) const { return IndexOf(X, 0) >= 0; }
    bool Find(const T& X, int32_t& AIndex) const {
        AIndex = IndexOf(X, 0);
        return AIndex >= 0;
    }
    // First match from a start position, or -(FCount + 1).
    int32_t IndexOf(const T& X, int32_t ADebut = 0) const;
    // Last match before an end position (0: from the last element), or -(FCount + 1).
    int32_t LastIndexOf(const T& X, int32_t AApresFin = 0) const;

    // Deletes the first (or last) occurrence; its position, negative when absent.
    int32_t RemoveOnce(const T& X, bool AFromEnd = false);
    void RemoveEvery(std::span<const T> AValeurs, bool AFromEnd = false);
    void RemoveEvery(std::initializer_list<T> AValeurs, bool AFromEnd = false) {
        RemoveEvery(Base::Ouvert(AValeurs), AFromEnd);
    }
    // Deletes every occurrence; how many there were.
    int32_t RemoveAll(const T& X);

    // Appends, in ascending order, each value that the list did not hold before the call
    // (once, however often it is given).
    void AddNoDup(std::span<const T> AValeurs) requires AvecOrdreNaturel<T>;
    void AddNoDup(std::initializer_list<T> AValeurs) requires AvecOrdreNaturel<T> {
        AddNoDup(Base::Ouvert(AValeurs));
    }
    // Quicksort of the elements (not stable).
    void SortInPlace(const TypeMethodeComparaisonListe& AComp = {}) requires AvecOrdreNaturel<T>;
    // The positions 0..FCount-1 in the order of the elements they point at; the list is
    // unchanged.
    std::vector<int32_t>
    GetSort(const TypeMethodeComparaisonListe& AComp = {}) const requires AvecOrdreNaturel<T>;
    // The list becomes the elements at the given positions, in that order (unchecked).
    void ApplyIndex(std::span<const int32_t> APositions);
    void ApplyIndex(std::initializer_list<int32_t> APositions) {
        ApplyIndex(std::span<const int32_t>(APositions));
    }

    friend bool operator==(const TypeListeDe& A, const TypeListeDe& B) { return A.EgalA(B); }
    // Concatenation.
    friend TypeListeDe operator+(const TypeListeDe& A, const TypeListeDe& B) {
        TypeListeDe r;
        r.FItems = TTableauPartage<T>(A.Elements(), collections_detail::SommeLongueurs(A.FCount, B.FCount));
        std::copy(B.FItems.begin(), B.FItems.begin() + B.FCount, r.FItems.Modifier() + A.FCount);
        r.FCount = A.FCount + B.FCount;
        return r;
    }

private:
    // Runs the quicksort over the positions of AElements (or of AIndex into AElements).
    static void Trier(T* AElements, int32_t* AIndex, int32_t ANombre,
                      const TypeMethodeComparaisonListe& AComp);
};

using TypeListeCardinal = TypeListeDe<uint32_t>;
using TypeListeInteger = TypeListeDe<int32_t>;
using TypeListeObjet = TypeListeDe<TObject*>; // the objects are not owned
using TypeListeString = TypeListeDe<String>;
// The lists of records (TypeListeIntervalDatetime, TypeListeDomaine,
// TypeListeGenreRessourceEtNumero, ...) are declared beside their element records.

// ---------------------------------------------------------------------------------------

template <class T>
void TypeListeDe<T>::SetItems(std::span<const T> ASource) {
    FItems = TTableauPartage<T>(ASource);
    FCount = FItems.Length();
}

template <class T>
void TypeListeDe<T>::SetValVerifiee(int32_t N, const T& X) {
    N = collections_detail::Debut(N, FCount);
    if (uint32_t(N) >= uint32_t(FCount)) collections_detail::LeverErreurEtendue();
    T copie(X);
    FItems.Modifier()[N] = std::move(copie);
}

template <class T>
void TypeListeDe<T>::Append(std::span<const T> AValeurs) {
    if (AValeurs.empty()) return;
    if (this->Chevauche(AValeurs)) return Append(std::vector<T>(AValeurs.begin(), AValeurs.end()));
    const int32_t requis =
        collections_detail::SommeLongueurs(FCount, collections_detail::Longueur(AValeurs.size()));
    // The length that appending one by one would reach.
    int32_t capacite = FItems.Length();
    while (capacite < requis) capacite = collections_detail::CapaciteSuivante(capacite);
    if (capacite != FItems.Length()) FItems.SetLength(capacite);
    std::copy(AValeurs.begin(), AValeurs.end(), FItems.Modifier() + FCount);
    FCount = requis;
}

template <class T>
void TypeListeDe<T>::Insert(int32_t APos, std::span<const T> AValeurs) {
    if (AValeurs.empty()) return;
    if (this->Chevauche(AValeurs)) return Insert(APos, std::vector<T>(AValeurs.begin(), AValeurs.end()));
    APos = collections_detail::Debut(APos, FCount);
    assert(APos >= 0 && APos <= FCount);
    const int32_t n = collections_detail::Longueur(AValeurs.size());
    const int32_t requis = collections_detail::SommeLongueurs(FCount, n);
    if (FItems.Length() < requis) FItems.SetLength(requis);
    T* e = FItems.Modifier();
    std::move_backward(e + APos, e + FCount, e + requis);
    std::copy(AValeurs.begin(), AValeurs.end(), e + APos);
    FCount = requis;
}

template <class T>
void TypeListeDe<T>::MovePos(int32_t APos1, int32_t APos2) {
    if (APos1 == APos2) return;
    T* e = FItems.Modifier();
    T valeur = std::move(e[APos1]);
    if (APos1 < APos2)
        std::move(e + APos1 + 1, e + APos2 + 1, e + APos1);
    else
        std::move_backward(e + APos2, e + APos1, e + APos1 + 1);
    e[APos2] = std::move(valeur);
}

template <class T>
void TypeListeDe<T>::Delete(std::span<const int32_t> APositions) {
    if (APositions.empty()) return;
    T* e = FItems.Modifier();
    size_t j = 0;
    int32_t n = 0;
    for (int32_t i = 0; i < FCount; ++i) {
        while (j < APositions.size() && APositions[j] < i) ++j;
        if (j < APositions.size() && APositions[j] == i) continue;
        if (n != i) e[n] = std::move(e[i]);
        ++n;
    }
    this->Effacer(n, FCount);
    FCount = n;
}

template <class T>
void TypeListeDe<T>::Assign(std::span<const T> AValeurs) {
    if (this->Chevauche(AValeurs)) return Assign(std::vector<T>(AValeurs.begin(), AValeurs.end()));
    Base::Init();
    Append(AValeurs);
}

template <class T>
void TypeListeDe<T>::Assign(const TypeListeDe& AListe) {
    FItems = TTableauPartage<T>(std::span<const T>(AListe.FItems.begin(), AListe.FItems.end()));
    FCount = AListe.FCount;
}

template <class T>
int32_t TypeListeDe<T>::IndexOf(const T& X, int32_t ADebut) const {
    for (int32_t i = std::max(collections_detail::Debut(ADebut, FCount), 0); i < FCount; ++i)
        if (collections_detail::Egal(FItems[i], X)) return i;
    return -(FCount + 1);
}

template <class T>
int32_t TypeListeDe<T>::LastIndexOf(const T& X, int32_t AApresFin) const {
    for (int32_t i = std::min(collections_detail::Fin(AApresFin, FCount), FCount) - 1; i >= 0; --i)
        if (collections_detail::Egal(FItems[i], X)) return i;
    return -(FCount + 1);
}

template <class T>
int32_t TypeListeDe<T>::RemoveOnce(const T& X, bool AFromEnd) {
    const int32_t pos = AFromEnd ? LastIndexOf(X, 0) : IndexOf(X, 0);
    if (pos >= 0) Base::Delete(pos);
    return pos;
}

template <class T>
void TypeListeDe<T>::RemoveEvery(std::span<const T> AValeurs, bool AFromEnd) {
    if (this->Chevauche(AValeurs))
        return RemoveEvery(std::vector<T>(AValeurs.begin(), AValeurs.end()), AFromEnd);
    for (const T& v : AValeurs) RemoveOnce(v, AFromEnd);
}

template <class T>
int32_t TypeListeDe<T>::RemoveAll(const T& X) {
    const T valeur(X); // X may lie in the storage that is being compacted
    if (IndexOf(valeur, 0) < 0) return 0;
    T* e = FItems.Modifier();
    int32_t n = 0;
    for (int32_t i = 0; i < FCount; ++i) {
        if (collections_detail::Egal(e[i], valeur)) continue;
        if (n != i) e[n] = std::move(e[i]);
        ++n;
    }
    const int32_t retires = FCount - n;
    this->Effacer(n, FCount);
    FCount = n;
    return retires;
}

template <class T>
void TypeListeDe<T>::AddNoDup(std::span<const T> AValeurs) requires AvecOrdreNaturel<T> {
    using collections_detail::Egal;
    using collections_detail::Inferieur;
    std::vector<T> liste(FItems.begin(), FItems.begin() + FCount);
    std::vector<T> valeurs(AValeurs.begin(), AValeurs.end());
    collections_detail::TrierNaturel(liste.data(), int32_t(liste.size()));
    collections_detail::TrierNaturel(valeurs.data(), int32_t(valeurs.size()));
    size_t i = 0;
    for (size_t j = 0; j < valeurs.size(); ++j) {
        const T& v = valeurs[j];
        if (j > 0 && Egal(v, valeurs[j - 1])) continue;
        while (i < liste.size() && Inferieur(liste[i], v)) ++i;
        if (i < liste.size() && Egal(liste[i], v)) continue;
        Append(v);
    }
}

template <class T>
void TypeListeDe<T>::SortInPlace(const TypeMethodeComparaisonListe& AComp) requires AvecOrdreNaturel<T> {
    if (FCount > 1) Trier(FItems.Modifier(), nullptr, FCount, AComp);
}

template <class T>
std::vector<int32_t>
TypeListeDe<T>::GetSort(const TypeMethodeComparaisonListe& AComp) const requires AvecOrdreNaturel<T> {
    std::vector<int32_t> positions(static_cast<size_t>(FCount));
    for (int32_t i = 0; i < FCount; ++i) positions[size_t(i)] = i;
    // The elements are only read: the storage is not made unshared.
    if (FCount > 1) Trier(const_cast<T*>(FItems.data()), positions.data(), FCount, AComp);
    return positions;
}

template <class T>
void TypeListeDe<T>::ApplyIndex(std::span<const int32_t> APositions) {
    TTableauPartage<T> nouveau(collections_detail::Longueur(APositions.size()));
    T* d = nouveau.Modifier();
    for (size_t k = 0; k < APositions.size(); ++k) d[k] = FItems[APositions[k]];
    FItems = std::move(nouveau);
    FCount = FItems.Length();
}

template <class T>
void TypeListeDe<T>::Trier(T* AElements, int32_t* AIndex, int32_t ANombre,
                           const TypeMethodeComparaisonListe& AComp) {
    struct TContexte {
        T* Elements;
        int32_t* Index;
        const TypeMethodeComparaisonListe* Comp;
        const T& At(int32_t I) const { return Index ? Elements[Index[I]] : Elements[I]; }
    } contexte{AElements, AIndex, AComp ? &AComp : nullptr};
    collections_detail::TOperationsTri ops{&contexte,
                                           [](void* c, int32_t i, int32_t j) {
                                               const auto& x = *static_cast<TContexte*>(c);
                                               return x.Comp ? (*x.Comp)(x.At(i), x.At(j))
                                                             : collections_detail::ComparerNaturel(x.At(i),
                                                                                                   x.At(j));
                                           },
                                           [](void* c, int32_t i, int32_t j) {
                                               const auto& x = *static_cast<TContexte*>(c);
                                               if (x.Index)
                                                   std::swap(x.Index[i], x.Index[j]);
                                               else
                                                   std::swap(x.Elements[i], x.Elements[j]);
                                           }};
    collections_detail::TriRapide(ops, 0, ANombre - 1);
}

// Instantiated once, in ListeDe.cpp.
extern template struct TypeListeDe<uint32_t>;
extern template struct TypeListeDe<int32_t>;
extern template struct TypeListeDe<TObject*>;
extern template struct TypeListeDe<String>;
