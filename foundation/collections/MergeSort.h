#pragma once
// TMergeSort<T>: the stable sort, where the order of equal elements matters.
//
// It is TimSort: the range is cut into natural runs (ascending, or strictly descending and
// then reversed), short runs are extended by binary insertion sort to a minimum length,
// and the runs are merged on a stack whose lengths keep decreasing; a merge that sees one
// side win often gallops (exponential then binary search). Sorted or strictly reverse-
// sorted input costs one pass; a merge copies only the shorter of its two runs aside, in a
// fixed area of 256 elements and in a heap area only when the run is longer.
//
//     TMergeSort<TypeArticle>::Sort(articles, [](const TypeArticle& A, const TypeArticle& B) {
//         return A.Cle < B.Cle ? -1 : B.Cle < A.Cle ? 1 : 0;
//     });
//
// A comparison that contradicts itself may raise "Comparison method violates its general
// contract!"; the array is then partly sorted, no element lost. An exception from the
// comparison also leaves every element in the array.

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>

namespace collections_detail {
// Raises Exception "fromIndex > toIndex", "fromIndex < 0" or "toIndex > arrayLen".
void VerifierBornesTri(size_t ALongueur, int32_t ADe, int32_t AA);
// Raises Exception "Comparison method violates its general contract!".
[[noreturn]] void LeverContratComparaison();
} // namespace collections_detail

template <class T>
class TMergeSort {
public:
    // Negative, zero or positive as A sorts before, with or after B.
    using TComparaison = std::function<int(const T& A, const T& B)>;

    static void Sort(std::span<T> A, const TComparaison& AComp) {
        assert(A.size() <= size_t(INT32_MAX));
        SortRange(A, AComp, 0, int32_t(A.size()));
    }
    // Sorts the positions [AFrom, ATo).
    static void SortRange(std::span<T> A, const TComparaison& AComp, int32_t AFrom, int32_t ATo);

private:
    static constexpr int32_t MinMerge = 32;
    static constexpr int32_t SeuilGalopInitial = 7;
    static constexpr int32_t TailleZoneFixe = 256;
    // More than enough for any 32-bit length; a full stack is merged before a push anyway.
    static constexpr int32_t MaxRuns = 85;

    class TEtat;

    static int32_t LongueurRunMin(int32_t N);
    static int32_t CompterRun(T* A, int32_t ABas, int32_t AHaut, const TComparaison& C);
    static void InsertionBinaire(T* A, int32_t ABas, int32_t AHaut, int32_t ADebut, const TComparaison& C);
    static int32_t GalopGauche(const T& ACle, const T* A, int32_t ABase, int32_t ALong, int32_t AIndice,
                               const TComparaison& C);
    static int32_t GalopDroite(const T& ACle, const T* A, int32_t ABase, int32_t ALong, int32_t AIndice,
                               const TComparaison& C);
};

// The state of one sort of at least MinMerge elements: the stack of pending runs, the
// gallop threshold and the temporary area.
template <class T>
class TMergeSort<T>::TEtat {
public:
    TEtat(T* A, const TComparaison& C) : FA(A), FComp(C) {}

    void PousserRun(int32_t ABase, int32_t ALong) {
        if (FNbRuns == MaxRuns) FusionnerA(FNbRuns - 2);
        FBase[FNbRuns] = ABase;
        FLong[FNbRuns] = ALong;
        ++FNbRuns;
    }
    // Merges until the run lengths decrease fast enough from the bottom of the stack.
    void Fusionner() {
        while (FNbRuns > 1) {
            int32_t n = FNbRuns - 2;
            if (n >= 1 && FLong[n - 1] <= FLong[n] + FLong[n + 1]) {
                if (FLong[n - 1] < FLong[n + 1]) --n;
                FusionnerA(n);
            } else if (FLong[n] <= FLong[n + 1]) {
                FusionnerA(n);
            } else {
                break;
            }
        }
    }
    // Merges everything left on the stack.
    void FusionnerTout() {
        while (FNbRuns > 1) {
            int32_t n = FNbRuns - 2;
            if (n >= 1 && FLong[n - 1] < FLong[n + 1]) --n;
            FusionnerA(n);
        }
    }

private:
    // Merges the runs I and I + 1 of the stack.
    void FusionnerA(int32_t I) {
        int32_t base1 = FBase[I], long1 = FLong[I];
        const int32_t base2 = FBase[I + 1];
        int32_t long2 = FLong[I + 1];
        FLong[I] = long1 + long2;
        if (I == FNbRuns - 3) {
            FBase[I + 1] = FBase[I + 2];
            FLong[I + 1] = FLong[I + 2];
        }
        --FNbRuns;
        // The head of run 1 not greater than run 2's first element is already in place,
        // and so is the tail of run 2 not less than run 1's last element.
        const int32_t k = GalopDroite(FA[base2], FA, base1, long1, 0, FComp);
        base1 += k;
        long1 -= k;
        if (long1 == 0) return;
        long2 = GalopGauche(FA[base1 + long1 - 1], FA, base2, long2, long2 - 1, FComp);
        if (long2 == 0) return;
        if (long1 <= long2)
            FusionnerBas(base1, long1, base2, long2);
        else
            FusionnerHaut(base1, long1, base2, long2);
    }

    // A temporary area of at least ABesoin elements.
    T* Temporaire(int32_t ABesoin) {
        if (FTas) {
            if (ABesoin <= FLongTas) return FTas.get();
        } else if (ABesoin <= TailleZoneFixe) {
            return FZoneFixe;
        }
        int64_t taille = 1;
        while (taille <= ABesoin) taille <<= 1;
        if (taille > INT32_MAX) taille = ABesoin;
        FTas.reset();
        FTas.reset(new T[size_t(taille)]);
        FLongTas = int32_t(taille);
        return FTas.get();
    }

    void FinGalop(int32_t ASeuil) { FSeuilGalop = ASeuil < 1 ? 1 : ASeuil; }

    // Merges from the low end, run 1 (the shorter) being copied aside.
    void FusionnerBas(int32_t ABase1, int32_t ALong1, int32_t ABase2, int32_t ALong2) {
        T* a = FA;
        T* tmp = Temporaire(ALong1);
        std::move(a + ABase1, a + ABase1 + ALong1, tmp);
        int32_t c1 = 0, c2 = ABase2, dest = ABase1;
        int32_t long1 = ALong1, long2 = ALong2;
        a[dest++] = std::move(a[c2++]);
        if (--long2 == 0) {
            std::move(tmp + c1, tmp + c1 + long1, a + dest);
            return;
        }
        if (long1 == 1) {
            std::move(a + c2, a + c2 + long2, a + dest);
            a[dest + long2] = std::move(tmp[c1]);
            return;
        }
        int32_t seuil = FSeuilGalop;
        try {
            while (true) {
                int32_t n1 = 0, n2 = 0; // consecutive wins of each run
                do {
                    if (FComp(a[c2], tmp[c1]) < 0) {
                        a[dest++] = std::move(a[c2++]);
                        ++n2;
                        n1 = 0;
                        if (--long2 == 0) goto fin;
                    } else {
                        a[dest++] = std::move(tmp[c1++]);
                        ++n1;
                        n2 = 0;
                        if (--long1 == 1) goto fin;
                    }
                } while ((n1 | n2) < seuil);
                do {
                    n1 = GalopDroite(a[c2], tmp, c1, long1, 0, FComp);
                    if (n1 != 0) {
                        std::move(tmp + c1, tmp + c1 + n1, a + dest);
                        dest += n1;
                        c1 += n1;
                        long1 -= n1;
                        if (long1 <= 1) goto fin;
                    }
                    a[dest++] = std::move(a[c2++]);
                    if (--long2 == 0) goto fin;
                    n2 = GalopGauche(tmp[c1], a, c2, long2, 0, FComp);
                    if (n2 != 0) {
                        std::move(a + c2, a + c2 + n2, a + dest);
                        dest += n2;
                        c2 += n2;
                        long2 -= n2;
                        if (long2 == 0) goto fin;
                    }
                    a[dest++] = std::move(tmp[c1++]);
                    if (--long1 == 1) goto fin;
                    --seuil;
                } while (n1 >= SeuilGalopInitial || n2 >= SeuilGalopInitial);
                if (seuil < 0) seuil = 0;
                seuil += 2;
            }
        } catch (...) {
            // What remains of run 1 goes back into the gap it left, just below run 2's rest.
            std::move(tmp + c1, tmp + c1 + long1, a + dest);
            FinGalop(seuil);
            throw;
        }
    fin:
        FinGalop(seuil);
        if (long1 == 1) {
            std::move(a + c2, a + c2 + long2, a + dest);
            a[dest + long2] = std::move(tmp[c1]);
        } else if (long1 == 0) {
            collections_detail::LeverContratComparaison();
        } else {
            std::move(tmp + c1, tmp + c1 + long1, a + dest);
        }
    }

    // Merges from the high end, run 2 (the shorter) being copied aside.
    void FusionnerHaut(int32_t ABase1, int32_t ALong1, int32_t ABase2, int32_t ALong2) {
        T* a = FA;
        T* tmp = Temporaire(ALong2);
        std::move(a + ABase2, a + ABase2 + ALong2, tmp);
        int32_t c1 = ABase1 + ALong1 - 1, c2 = ALong2 - 1, dest = ABase2 + ALong2 - 1;
        int32_t long1 = ALong1, long2 = ALong2;
        a[dest--] = std::move(a[c1--]);
        if (--long1 == 0) {
            std::move(tmp, tmp + long2, a + dest - (long2 - 1));
            return;
        }
        if (long2 == 1) {
            dest -= long1;
            c1 -= long1;
            std::move_backward(a + c1 + 1, a + c1 + 1 + long1, a + dest + 1 + long1);
            a[dest] = std::move(tmp[c2]);
            return;
        }
        int32_t seuil = FSeuilGalop;
        try {
            while (true) {
                int32_t n1 = 0, n2 = 0;
                do {
                    if (FComp(tmp[c2], a[c1]) < 0) {
                        a[dest--] = std::move(a[c1--]);
                        ++n1;
                        n2 = 0;
                        if (--long1 == 0) goto fin;
                    } else {
                        a[dest--] = std::move(tmp[c2--]);
                        ++n2;
                        n1 = 0;
                        if (--long2 == 1) goto fin;
                    }
                } while ((n1 | n2) < seuil);
                do {
                    n1 = long1 - GalopDroite(tmp[c2], a, ABase1, long1, long1 - 1, FComp);
                    if (n1 != 0) {
                        dest -= n1;
                        c1 -= n1;
                        long1 -= n1;
                        std::move_backward(a + c1 + 1, a + c1 + 1 + n1, a + dest + 1 + n1);
                        if (long1 == 0) goto fin;
                    }
                    a[dest--] = std::move(tmp[c2--]);
                    if (--long2 == 1) goto fin;
                    n2 = long2 - GalopGauche(a[c1], tmp, 0, long2, long2 - 1, FComp);
                    if (n2 != 0) {
                        dest -= n2;
                        c2 -= n2;
                        long2 -= n2;
                        std::move(tmp + c2 + 1, tmp + c2 + 1 + n2, a + dest + 1);
                        if (long2 <= 1) goto fin;
                    }
                    a[dest--] = std::move(a[c1--]);
                    if (--long1 == 0) goto fin;
                    --seuil;
                } while (n1 >= SeuilGalopInitial || n2 >= SeuilGalopInitial);
                if (seuil < 0) seuil = 0;
                seuil += 2;
            }
        } catch (...) {
            // What remains of run 2 goes back into the gap it left, just above run 1's rest.
            std::move(tmp, tmp + long2, a + dest - (long2 - 1));
            FinGalop(seuil);
            throw;
        }
    fin:
        FinGalop(seuil);
        if (long2 == 1) {
            dest -= long1;
            c1 -= long1;
            std::move_backward(a + c1 + 1, a + c1 + 1 + long1, a + dest + 1 + long1);
            a[dest] = std::move(tmp[c2]);
        } else if (long2 == 0) {
            collections_detail::LeverContratComparaison();
        } else {
            std::move(tmp, tmp + long2, a + dest - (long2 - 1));
        }
    }

    T* FA;
    const TComparaison& FComp;
    int32_t FSeuilGalop = SeuilGalopInitial;
    int32_t FNbRuns = 0;
    int32_t FBase[MaxRuns];
    int32_t FLong[MaxRuns];
    T FZoneFixe[TailleZoneFixe];
    std::unique_ptr<T[]> FTas;
    int32_t FLongTas = 0;
};

template <class T>
void TMergeSort<T>::SortRange(std::span<T> A, const TComparaison& AComp, int32_t AFrom, int32_t ATo) {
    collections_detail::VerifierBornesTri(A.size(), AFrom, ATo);
    T* a = A.data();
    int32_t bas = AFrom;
    int32_t reste = ATo - AFrom;
    if (reste < 2) return;
    if (reste < MinMerge) {
        const int32_t run = CompterRun(a, bas, ATo, AComp);
        InsertionBinaire(a, bas, ATo, bas + run, AComp);
        return;
    }
    TEtat etat(a, AComp);
    const int32_t runMin = LongueurRunMin(reste);
    do {
        int32_t run = CompterRun(a, bas, ATo, AComp);
        if (run < runMin) {
            const int32_t force = reste <= runMin ? reste : runMin;
            InsertionBinaire(a, bas, bas + force, bas + run, AComp);
            run = force;
        }
        etat.PousserRun(bas, run);
        etat.Fusionner();
        bas += run;
        reste -= run;
    } while (reste != 0);
    etat.FusionnerTout();
}

// N halved while it is at least MinMerge, plus 1 when a bit shifted out was set.
template <class T>
int32_t TMergeSort<T>::LongueurRunMin(int32_t N) {
    int32_t r = 0;
    while (N >= MinMerge) {
        r |= N & 1;
        N >>= 1;
    }
    return N + r;
}

// Length of the run starting at ABas; a strictly descending run is reversed in place.
template <class T>
int32_t TMergeSort<T>::CompterRun(T* A, int32_t ABas, int32_t AHaut, const TComparaison& C) {
    int32_t haut = ABas + 1;
    if (haut == AHaut) return 1;
    if (C(A[haut++], A[ABas]) < 0) {
        while (haut < AHaut && C(A[haut], A[haut - 1]) < 0) ++haut;
        std::reverse(A + ABas, A + haut);
    } else {
        while (haut < AHaut && C(A[haut], A[haut - 1]) >= 0) ++haut;
    }
    return haut - ABas;
}

// Sorts [ABas, AHaut) whose prefix [ABas, ADebut) is sorted; an element goes after its
// equals. It is compared in place and moved only once its position is known.
template <class T>
void TMergeSort<T>::InsertionBinaire(T* A, int32_t ABas, int32_t AHaut, int32_t ADebut,
                                     const TComparaison& C) {
    if (ADebut == ABas) ++ADebut;
    for (; ADebut < AHaut; ++ADebut) {
        int32_t gauche = ABas, droite = ADebut;
        while (gauche < droite) {
            const int32_t milieu = int32_t((uint32_t(gauche) + uint32_t(droite)) >> 1);
            if (C(A[ADebut], A[milieu]) < 0)
                droite = milieu;
            else
                gauche = milieu + 1;
        }
        if (gauche == ADebut) continue;
        T pivot = std::move(A[ADebut]);
        std::move_backward(A + gauche, A + ADebut, A + ADebut + 1);
        A[gauche] = std::move(pivot);
    }
}

// Position in the sorted A[ABase, ABase + ALong) before the first element not less than
// ACle (the leftmost place for it), searching outwards from AIndice.
template <class T>
int32_t TMergeSort<T>::GalopGauche(const T& ACle, const T* A, int32_t ABase, int32_t ALong, int32_t AIndice,
                                   const TComparaison& C) {
    int32_t dernier = 0, ecart = 1;
    if (C(ACle, A[ABase + AIndice]) > 0) {
        const int32_t maxEcart = ALong - AIndice;
        while (ecart < maxEcart && C(ACle, A[ABase + AIndice + ecart]) > 0) {
            dernier = ecart;
            ecart = ecart > (INT32_MAX - 1) / 2 ? maxEcart : (ecart << 1) + 1;
        }
        if (ecart > maxEcart) ecart = maxEcart;
        dernier += AIndice;
        ecart += AIndice;
    } else {
        const int32_t maxEcart = AIndice + 1;
        while (ecart < maxEcart && C(ACle, A[ABase + AIndice - ecart]) <= 0) {
            dernier = ecart;
            ecart = ecart > (INT32_MAX - 1) / 2 ? maxEcart : (ecart << 1) + 1;
        }
        if (ecart > maxEcart) ecart = maxEcart;
        const int32_t t = dernier;
        dernier = AIndice - ecart;
        ecart = AIndice - t;
    }
    ++dernier;
    while (dernier < ecart) {
        const int32_t m = dernier + int32_t(uint32_t(ecart - dernier) >> 1);
        if (C(ACle, A[ABase + m]) > 0)
            dernier = m + 1;
        else
            ecart = m;
    }
    return ecart;
}

// Position in the sorted A[ABase, ABase + ALong) after the last element not greater than
// ACle (the rightmost place for it), searching outwards from AIndice.
template <class T>
int32_t TMergeSort<T>::GalopDroite(const T& ACle, const T* A, int32_t ABase, int32_t ALong, int32_t AIndice,
                                   const TComparaison& C) {
    int32_t dernier = 0, ecart = 1;
    if (C(ACle, A[ABase + AIndice]) < 0) {
        const int32_t maxEcart = AIndice + 1;
        while (ecart < maxEcart && C(ACle, A[ABase + AIndice - ecart]) < 0) {
            dernier = ecart;
            ecart = ecart > (INT32_MAX - 1) / 2 ? maxEcart : (ecart << 1) + 1;
        }
        if (ecart > maxEcart) ecart = maxEcart;
        const int32_t t = dernier;
        dernier = AIndice - ecart;
        ecart = AIndice - t;
    } else {
        const int32_t maxEcart = ALong - AIndice;
        while (ecart < maxEcart && C(ACle, A[ABase + AIndice + ecart]) >= 0) {
            dernier = ecart;
            ecart = ecart > (INT32_MAX - 1) / 2 ? maxEcart : (ecart << 1) + 1;
        }
        if (ecart > maxEcart) ecart = maxEcart;
        dernier += AIndice;
        ecart += AIndice;
    }
    ++dernier;
    while (dernier < ecart) {
        const int32_t m = dernier + int32_t(uint32_t(ecart - dernier) >> 1);
        if (C(ACle, A[ABase + m]) < 0)
            ecart = m;
        else
            dernier = m + 1;
    }
    return ecart;
}
