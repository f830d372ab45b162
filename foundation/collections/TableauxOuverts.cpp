#include "foundation/collections/TableauxOuverts.h"

TCardinalDynArray TableauCardinalDepuisOuvert(std::span<const uint32_t> AValeurs) {
    return TCardinalDynArray(AValeurs.begin(), AValeurs.end());
}

TByteDynArray TableauOctetsDepuisOuvert(std::span<const uint8_t> AValeurs) {
    return TByteDynArray(AValeurs.begin(), AValeurs.end());
}
