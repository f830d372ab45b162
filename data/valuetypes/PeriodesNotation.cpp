#include "data/valuetypes/PeriodesNotation.h"

TLX_CLASS_IMPL(TComparerPeriodeDeNotation)

int32_t TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(const void* A, const void* B) {
    const auto* a = static_cast<const uint8_t*>(A);
    const auto* b = static_cast<const uint8_t*>(B);
    for (size_t i = 0; i < sizeof(TypePeriodeDeNotation); ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

TComparateur_ TComparerPeriodeDeNotation::GetComparateur(TClasseComparerDecl) {
    return &ComparerPeriodesDeNotation;
}
