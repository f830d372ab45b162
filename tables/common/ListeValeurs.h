#pragma once
// An ordered list of plain values that copies like a value: a copy shares the storage until
// one of the two changes (copy on write). The storage is a counted array whose length is the
// capacity; positions 0 to Count() - 1 hold the list. Iterators hold the storage too, so an
// iteration runs over the list as it was when the iterator was made.
//
// Positions count from 0. Where an operation adjusts a position, a negative one counts from
// the end (-1 is the last element) and, for an exclusive end bound, 0 stands for the count.
// A position outside what an operation accepts raises EListError: nothing is read or written
// outside the list.
//
// Growth: appending one element to full storage gives it 8 slots below 8 elements, else half
// as many again (8, 12, 18, 27, 40...). A search that finds nothing answers -(count + 1).

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

template <class T>
class TListeValeurs {
public:
    using TTableau = std::vector<T>;
    // The counted storage as _ItemsByRef hands it out.
    using TStockage = std::shared_ptr<TTableau>;
    using TPositions = std::vector<int32_t>;

    // A forward step for range-for over a snapshot of the storage.
    class TPas {
    public:
        TPas(TStockage AItems, int32_t AIndex, int32_t APas)
            : FItems(std::move(AItems)), FIndex(AIndex), FPas(APas) {}
        const T& operator*() const { return (*FItems)[size_t(FIndex)]; }
        TPas& operator++() {
            FIndex += FPas;
            return *this;
        }
        bool operator!=(const TPas& A) const { return FIndex != A.FIndex; }

    private:
        TStockage FItems;
        int32_t FIndex;
        int32_t FPas;
    };

    // Reading the current element is the step: MoveNext only says whether one is left.
    class TIterateurFwd {
    public:
        TIterateurFwd(TStockage AItems, int32_t ALimIndex)
            : FItems(std::move(AItems)), FLimIndex(ALimIndex) {}
        bool MoveNext() const { return FIndexCourant != FLimIndex; }
        const T& Current() { return (*FItems)[size_t(FIndexCourant++)]; }
        TPas begin() const { return TPas(FItems, FIndexCourant, 1); }
        TPas end() const { return TPas(FItems, FLimIndex, 1); }

    private:
        TStockage FItems;
        int32_t FLimIndex;
        int32_t FIndexCourant = 0;
    };

    // MoveNext steps down and answers whether it could; Current reads without stepping.
    class TIterateurRev {
    public:
        TIterateurRev(TStockage AItems, int32_t ACount) : FItems(std::move(AItems)), FIndexCourant(ACount) {}
        bool MoveNext() {
            if (FIndexCourant == 0) return false;
            --FIndexCourant;
            return true;
        }
        const T& Current() const { return (*FItems)[size_t(FIndexCourant)]; }
        TIterateurRev GetEnumerator() const { return *this; }
        TPas begin() const { return TPas(FItems, FIndexCourant - 1, -1); }
        TPas end() const { return TPas(FItems, -1, -1); }

    private:
        TStockage FItems;
        int32_t FIndexCourant;
    };

    TListeValeurs() = default;

    int32_t Count() const { return FCount; }
    // The length of the storage (0 without storage).
    int32_t Capacite() const { return FItems ? int32_t(FItems->size()) : 0; }

    // Reading and iteration.
    TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
    TIterateurRev Rev() const { return TIterateurRev(FItems, FCount); }
    TPas begin() const { return TPas(FItems, 0, 1); }
    TPas end() const { return TPas(FItems, FCount, 1); }
    const T& GetVal(int32_t N) const {
        VerifierPosition(N, FCount - 1);
        return (*FItems)[size_t(N)];
    }
    TTableau Items() const {
        return FCount == 0 ? TTableau() : TTableau(FItems->begin(), FItems->begin() + FCount);
    }
    // The storage itself, trimmed to the count: a write into it is a write into the list until
    // the list next changes.
    TStockage _ItemsByRef() {
        if (!FItems) FItems = std::make_shared<TTableau>();
        if (int32_t(FItems->size()) != FCount) Redimensionner(FCount);
        return FItems;
    }
    void SetItems(const TTableau& ASource) {
        FItems = std::make_shared<TTableau>(ASource);
        FCount = int32_t(ASource.size());
    }

    // Searching and comparing.
    int32_t IndexOf(const T& X, int32_t ADebut) const {
        ADebut = NormalizePos(ADebut, false);
        if (ADebut < 0) Refuser(ADebut);
        for (int32_t p = ADebut; p < FCount; ++p)
            if ((*FItems)[size_t(p)] == X) return p;
        return ~FCount;
    }
    int32_t LastIndexOf(const T& X, int32_t AApresFin) const {
        AApresFin = NormalizePos(AApresFin, true);
        if (AApresFin < 0 || AApresFin > FCount) Refuser(AApresFin);
        for (int32_t p = AApresFin - 1; p >= 0; --p)
            if ((*FItems)[size_t(p)] == X) return p;
        return ~FCount;
    }
    bool Contains(const T& X) const { return IndexOf(X, 0) >= 0; }
    bool Find(const T& X, int32_t& AIndex) const {
        AIndex = IndexOf(X, 0);
        return AIndex >= 0;
    }
    bool IsEqual(const TTableau& A) const {
        if (int32_t(A.size()) != FCount) return false;
        for (int32_t p = 0; p < FCount; ++p)
            if (!((*FItems)[size_t(p)] == A[size_t(p)])) return false;
        return true;
    }
    friend bool operator==(const TListeValeurs& A, const TListeValeurs& B) {
        if (A.FCount != B.FCount) return false;
        for (int32_t p = 0; p < A.FCount; ++p)
            if (!((*A.FItems)[size_t(p)] == (*B.FItems)[size_t(p)])) return false;
        return true;
    }
    friend TListeValeurs operator+(const TListeValeurs& A, const TListeValeurs& B) {
        TListeValeurs r;
        r.FCount = A.FCount + B.FCount;
        if (r.FCount == 0) return r;
        r.FItems = std::make_shared<TTableau>();
        r.FItems->reserve(size_t(r.FCount));
        if (A.FCount) r.FItems->insert(r.FItems->end(), A.FItems->begin(), A.FItems->begin() + A.FCount);
        if (B.FCount) r.FItems->insert(r.FItems->end(), B.FItems->begin(), B.FItems->begin() + B.FCount);
        return r;
    }

    // Adding.
    void Append(const T& X) {
        const T x = X; // X may lie in the storage about to move
        PreparerUnAjout();
        (*FItems)[size_t(FCount)] = x;
        ++FCount;
    }
    void Append(const TTableau& A) {
        for (const T& x : A) Append(x);
    }
    // Appending a list to itself appends its former contents.
    void Append(const TListeValeurs& AListe) {
        const TStockage source = AListe.FItems;
        const int32_t n = AListe.FCount;
        MakeUnique();
        for (int32_t p = 0; p < n; ++p) Append((*source)[size_t(p)]);
    }
    void Insert(int32_t APos, const T& X) {
        APos = NormalizePos(APos, false);
        VerifierPosition(APos, FCount);
        const T x = X;
        PreparerUnAjout();
        OpenGap(APos, 1);
        (*FItems)[size_t(APos)] = x;
    }
    void Insert(int32_t APos, const TTableau& A) {
        APos = NormalizePos(APos, false);
        VerifierPosition(APos, FCount);
        const TTableau copie = A; // A may be this list's own storage
        const int32_t n = int32_t(copie.size());
        if (!FItems || int32_t(FItems->size()) <= FCount + n)
            Redimensionner(FCount + n);
        else
            MakeUnique();
        OpenGap(APos, n);
        std::copy(copie.begin(), copie.end(), FItems->begin() + APos);
    }
    // Inserting a list into itself inserts its former contents.
    void Insert(int32_t APos, const TListeValeurs& AListe) { Insert(APos, AListe.Items()); }

    // Removing and reordering.
    T Delete(int32_t APos) {
        APos = NormalizePos(APos, false);
        VerifierPosition(APos, FCount - 1);
        T x = (*FItems)[size_t(APos)];
        MakeUnique();
        CloseGap(APos, 1);
        return x;
    }
    void Delete(int32_t ADebut, int32_t AApresFin) {
        ADebut = NormalizePos(ADebut, false);
        AApresFin = NormalizePos(AApresFin, true);
        if (AApresFin <= ADebut) return;
        if (ADebut < 0) Refuser(ADebut);
        if (AApresFin > FCount) Refuser(AApresFin);
        MakeUnique();
        CloseGap(ADebut, AApresFin - ADebut);
    }
    // The positions come in ascending order; from the first one that repeats, comes out of
    // order or lies outside the list, nothing more is removed.
    void Delete(const TPositions& APositions) {
        if (APositions.empty()) return;
        TListeValeurs nouvelle;
        size_t i = 0;
        const int32_t n = FCount;
        for (int32_t j = 0; j < n; ++j) {
            if (i < APositions.size() && j == APositions[i])
                ++i;
            else
                nouvelle.Append((*FItems)[size_t(j)]);
        }
        *this = std::move(nouvelle);
    }
    int32_t RemoveOnce(const T& X, bool AFromEnd) {
        const int32_t p = AFromEnd ? LastIndexOf(X, 0) : IndexOf(X, 0);
        if (p >= 0) Delete(p);
        return p;
    }
    void RemoveEvery(const TTableau& A, bool AFromEnd) {
        const TTableau copie = A;
        for (const T& x : copie) RemoveOnce(x, AFromEnd);
    }
    int32_t RemoveAll(const T& X) {
        TListeValeurs nouvelle;
        int32_t egaux = 0;
        for (int32_t p = 0; p < FCount; ++p) {
            if ((*FItems)[size_t(p)] == X)
                ++egaux;
            else
                nouvelle.Append((*FItems)[size_t(p)]);
        }
        *this = std::move(nouvelle);
        return egaux;
    }
    void MovePos(int32_t APos1, int32_t APos2) {
        VerifierPosition(APos1, FCount - 1);
        VerifierPosition(APos2, FCount - 1);
        if (APos1 == APos2) return;
        const T x = (*FItems)[size_t(APos1)];
        MakeUnique();
        auto debut = FItems->begin();
        if (APos1 < APos2)
            std::move(debut + APos1 + 1, debut + APos2 + 1, debut + APos1);
        else
            std::move_backward(debut + APos2, debut + APos1, debut + APos1 + 1);
        (*FItems)[size_t(APos2)] = x;
    }
    // The elements at the positions, in their order (a position may come several times).
    void ApplyIndex(const TPositions& APositions) {
        for (int32_t p : APositions) VerifierPosition(p, FCount - 1);
        TListeValeurs nouvelle;
        for (int32_t p : APositions) nouvelle.Append((*FItems)[size_t(p)]);
        *this = std::move(nouvelle);
    }

    // Whole list.
    void Init() {
        FCount = 0;
        FItems.reset();
    }
    void Clear() { FCount = 0; }
    void Assign(const TTableau& A) {
        const TTableau copie = A;
        Init();
        Append(copie);
    }
    void Assign(const TListeValeurs& AListe) {
        FCount = AListe.FCount;
        FItems = AListe.FItems ? std::make_shared<TTableau>(*AListe.FItems) : nullptr;
    }
    void Grow(int32_t ALength) {
        if (ALength < 0) Refuser(ALength);
        Redimensionner(ALength);
        if (ALength < FCount) FCount = ALength;
    }

private:
    [[noreturn]] static void Refuser(int32_t APos) {
        throw EListError(Format(u"Position hors de la liste (%d)", APos));
    }
    // APos from 0 to AMax.
    static void VerifierPosition(int32_t APos, int32_t AMax) {
        if (APos < 0 || APos > AMax) Refuser(APos);
    }
    int32_t NormalizePos(int32_t APos, bool AApresFin) const {
        if (APos < 0) return APos + FCount;
        if (AApresFin && APos == 0) return FCount;
        return APos;
    }
    // Shared storage is replaced by a private copy of all of it.
    void MakeUnique() {
        if (FItems && FItems.use_count() > 1) FItems = std::make_shared<TTableau>(*FItems);
    }
    // The storage gets exactly that length, always private.
    void Redimensionner(int32_t ALongueur) {
        if (!FItems) {
            FItems = std::make_shared<TTableau>(size_t(ALongueur));
        } else if (FItems.use_count() > 1) {
            auto nouveau = std::make_shared<TTableau>(size_t(ALongueur));
            const size_t n = std::min(FItems->size(), size_t(ALongueur));
            std::copy(FItems->begin(), FItems->begin() + ptrdiff_t(n), nouveau->begin());
            FItems = std::move(nouveau);
        } else {
            FItems->resize(size_t(ALongueur));
        }
    }
    int32_t NextCapacity() const { return FCount < 8 ? 8 : FCount + FCount / 2; }
    // Room for one more element: spare room made private, else the growth rule.
    void PreparerUnAjout() {
        if (FItems && int32_t(FItems->size()) != FCount)
            MakeUnique();
        else
            Redimensionner(NextCapacity());
    }
    void OpenGap(int32_t APos, int32_t AEcart) {
        auto debut = FItems->begin();
        if (APos < FCount) {
            std::move_backward(debut + APos, debut + FCount, debut + FCount + AEcart);
            std::fill(debut + APos, debut + APos + AEcart, T{});
        }
        FCount += AEcart;
    }
    void CloseGap(int32_t APos, int32_t AEcart) {
        auto debut = FItems->begin();
        if (APos + AEcart < FCount) {
            std::move(debut + APos + AEcart, debut + FCount, debut + APos);
            std::fill(debut + FCount - AEcart, debut + FCount, T{});
        }
        FCount -= AEcart;
    }

    int32_t FCount = 0;
    TStockage FItems;
};
