#include "foundation/serialisation/CustomComparable.h"

#include <cstdint>

TLX_CLASS_IMPL(TCustomComparable)

TypeResultatComparaison TCustomComparable::ComparerObjets(TObject* AObjet1, TObject* AObjet2, int32_t AMode) {
    if (auto comparable = SupportsObjet<IComparable>(AObjet1)) return comparable->CompareTo(AObjet2, AMode);
    if (auto comparable = SupportsObjet<IComparable>(AObjet2)) return -comparable->CompareTo(AObjet1, AMode);
    const auto a = reinterpret_cast<uintptr_t>(AObjet1), b = reinterpret_cast<uintptr_t>(AObjet2);
    return AppliquerModeComparaison(a < b ? -1 : b < a ? 1 : 0, AMode);
}
