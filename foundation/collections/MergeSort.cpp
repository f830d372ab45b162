#include "foundation/collections/MergeSort.h"

#include "foundation/rtl/Exceptions.h"

namespace collections_detail {

void VerifierBornesTri(size_t ALongueur, int32_t ADe, int32_t AA) {
    if (ADe > AA) throw Exception(u"fromIndex > toIndex");
    if (ADe < 0) throw Exception(u"fromIndex < 0");
    if (size_t(AA) > ALongueur) throw Exception(u"toIndex > arrayLen");
}

void LeverContratComparaison() {
    throw Exception(u"Comparison method violates its general contract!");
}

} // namespace collections_detail
