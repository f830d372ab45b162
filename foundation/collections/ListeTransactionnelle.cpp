#include "foundation/collections/ListeTransactionnelle.h"

#include <algorithm>

TLX_CLASS_IMPL(TListe_Transactionnelle)

bool TListe_Transactionnelle::Contains(uint32_t AVal) const {
    return std::find(Elements(), Elements() + FCount, AVal) != Elements() + FCount;
}

int32_t TListe_Transactionnelle::RemoveAll(uint32_t AVal) {
    int32_t nb = 0;
    for (int32_t i = FCount - 1; i >= 0; --i)
        if (Elements()[i] == AVal) {
            Delete(i);
            ++nb;
        }
    return nb;
}

void TListe_Transactionnelle::Assign(std::span<const uint32_t> AVals) {
    AffecterBrut(AVals.data(), int32_t(AVals.size()));
}
