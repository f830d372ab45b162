#include "foundation/collections/EnsembleTransactionnel.h"

#include "foundation/rtl/Exceptions.h"

TLX_CLASS_IMPL(TEnsemble_Transactionnel)

bool TEnsemble_Transactionnel::Dichotomy(uint32_t AVal, int32_t& AOuInserer) const {
    const uint32_t* e = Elements();
    int32_t lo = 0;
    int32_t hi = FCount - 1;
    while (hi >= lo) {
        const int32_t mid = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
        if (e[mid] < AVal)
            lo = mid + 1;
        else if (e[mid] == AVal) {
            AOuInserer = mid;
            return true;
        } else
            hi = mid - 1;
    }
    AOuInserer = lo;
    return false;
}

bool TEnsemble_Transactionnel::Add(uint32_t AVal) {
    // Values often come in ascending order (numbers freed from the lowest up): no search.
    if (FCount == 0 || Elements()[FCount - 1] < AVal) {
        InsererInterne(FCount, AVal);
        return true;
    }
    int32_t pos;
    if (Dichotomy(AVal, pos)) return false;
    InsererInterne(pos, AVal);
    return true;
}

bool TEnsemble_Transactionnel::Remove(uint32_t AVal) {
    int32_t pos;
    if (!Dichotomy(AVal, pos)) return false;
    Delete(pos);
    return true;
}

bool TEnsemble_Transactionnel::Contains(uint32_t AVal) const {
    int32_t pos;
    return FCount > 0 && Dichotomy(AVal, pos);
}

int32_t TEnsemble_Transactionnel::Find(uint32_t AVal) const {
    int32_t pos;
    return Dichotomy(AVal, pos) ? pos : -(FCount + 1);
}

void TEnsemble_Transactionnel::AssignSorted(std::span<const uint32_t> AVals) {
    PreparerAffectation(int32_t(AVals.size()));
    uint32_t* e = Elements();
    int32_t nb = 0;
    for (uint32_t v : AVals) {
        if (nb > 0 && v <= e[nb - 1]) {
            if (v == e[nb - 1]) continue;
            throw ERangeError(u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
        }
        e[nb++] = v;
    }
    FCount = nb;
}
