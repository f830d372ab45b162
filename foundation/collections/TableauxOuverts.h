#pragma once
// Dynamic arrays made from open arrays (a list of values written in place, or any
// contiguous run of values).
//
//     TCardinalDynArray t = TableauCardinalDepuisOuvert({1, 2, 3});

#include "foundation/collections/CollectionDe.h"

#include <initializer_list>
#include <span>

TCardinalDynArray TableauCardinalDepuisOuvert(std::span<const uint32_t> AValeurs);
inline TCardinalDynArray TableauCardinalDepuisOuvert(std::initializer_list<uint32_t> AValeurs) {
    return TableauCardinalDepuisOuvert(std::span<const uint32_t>(AValeurs));
}

// The same for bytes; TBytes, TByteDynArray and TArray<Byte> are one type here.
TByteDynArray TableauOctetsDepuisOuvert(std::span<const uint8_t> AValeurs);
inline TByteDynArray TableauOctetsDepuisOuvert(std::initializer_list<uint8_t> AValeurs) {
    return TableauOctetsDepuisOuvert(std::span<const uint8_t>(AValeurs));
}
