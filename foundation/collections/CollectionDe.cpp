#include "foundation/collections/CollectionDe.h"

#include "foundation/rtl/Exceptions.h"

template struct TypeCollectionDe<uint32_t>;
template struct TypeCollectionDe<int32_t>;
template struct TypeCollectionDe<double>;
template struct TypeCollectionDe<TDateTime>;
template struct TypeCollectionDe<String>;
template struct TypeCollectionDe<TObject*>;

namespace collections_detail {

void LeverErreurEtendue() {
    throw ERangeError(rtl_messages::SRangeError);
}

void LeverLongueurInvalide() {
    throw ERangeError(rtl_messages::SRangeError);
}

int32_t SommeLongueurs(int32_t A, int32_t B) {
    const int64_t somme = int64_t(A) + B;
    if (somme > INT32_MAX) LeverLongueurInvalide();
    return int32_t(somme);
}

// Hoare's partition around the middle element, which is followed by its position as the
// swaps move it. The scans also stop at the bounds, so that a comparison that contradicts
// itself cannot lead them out of the range. The smaller side is sorted by recursion and
// the larger one by the loop, which keeps the depth logarithmic; the result is the same
// in either order, the two sides being disjoint.
void TriRapide(const TOperationsTri& AOps, int32_t ABas, int32_t AHaut) {
    while (ABas < AHaut) {
        int32_t i = ABas;
        int32_t j = AHaut;
        int32_t pivot = int32_t((uint32_t(ABas) + uint32_t(AHaut)) >> 1);
        do {
            while (i <= AHaut && AOps.Comparer(AOps.Contexte, i, pivot) < 0) ++i;
            while (j >= ABas && AOps.Comparer(AOps.Contexte, j, pivot) > 0) --j;
            if (i <= j) {
                if (i != j) {
                    AOps.Echanger(AOps.Contexte, i, j);
                    if (pivot == i)
                        pivot = j;
                    else if (pivot == j)
                        pivot = i;
                }
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - ABas < AHaut - i) {
            if (ABas < j) TriRapide(AOps, ABas, j);
            ABas = i;
        } else {
            if (i < AHaut) TriRapide(AOps, i, AHaut);
            AHaut = j;
        }
    }
}

} // namespace collections_detail
