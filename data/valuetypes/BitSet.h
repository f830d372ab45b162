#pragma once
// Large bit sets: plain arrays of 32-bit words that the caller owns, bit n in word n div 32 at
// position n mod 32. A set of N bits covers (N + 31) div 32 words; the operations that take N
// touch exactly those. Bit numbers lie inside the array and N is at least 1 (0 counts as an
// empty set).

#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"

#include <cstdint>

using TypeBitSetInterval = uint8_t; // 0..31
// The same 32 bits as a Cardinal: member n is bit n.
using BitSet = TSet<TypeBitSetInterval, 0, 31>;
using TypeBitsInterval = uint8_t; // 0..7
using TypeSmallSet = TSet<TypeBitsInterval, 0, 7>;

class TMethodesBitSet {
public:
    TMethodesBitSet() = delete;

    static uint32_t NombreMots(uint32_t N) { return (N + 31) / 32; }

    static void Clear(uint32_t* ASet, uint32_t N);
    static bool IsEmpty(const uint32_t* ASet, uint32_t N);
    // Clears the N bits, then sets AFirst to ALast (none when ALast < AFirst).
    static void Fill(uint32_t* ASet, uint32_t N, uint16_t AFirst, uint16_t ALast);
    static void IncludeBit(uint32_t* ASet, uint16_t ABit) { ASet[ABit / 32] |= 1u << (ABit % 32); }
    static void ExcludeBit(uint32_t* ASet, uint16_t ABit) { ASet[ABit / 32] &= ~(1u << (ABit % 32)); }
    static void IncludeOrExcludeBit(uint32_t* ASet, uint16_t ABit, bool AInclude) {
        AInclude ? IncludeBit(ASet, ABit) : ExcludeBit(ASet, ABit);
    }
    static bool BitIsIncluded(const uint32_t* ASet, uint16_t ABit) { return ASet[ABit / 32] >> (ABit % 32) & 1; }
    // R := A or B, A and not B, A and B, A xor B, word by word (R may be A or B).
    static void DoUnionWith(const uint32_t* A, uint32_t N, const uint32_t* B, uint32_t* R);
    static void SubstractWith(const uint32_t* A, uint32_t N, const uint32_t* B, uint32_t* R);
    static void DoIntersectionWith(const uint32_t* A, uint32_t N, const uint32_t* B, uint32_t* R);
    static void DoXORWith(const uint32_t* A, uint32_t N, const uint32_t* B, uint32_t* R);
    // A and B share a bit.
    static bool IntersectWith(const uint32_t* A, uint32_t N, const uint32_t* B);
    static bool IsEqualTo(const uint32_t* A, uint32_t N, const uint32_t* B);
    static bool IsSubsetOf(const uint32_t* A, uint32_t N, const uint32_t* B);
    // The lowest (highest) set bit among words 0 to ADernierMot; 0 when none, as for bit 0
    // alone: test IsEmpty first where that matters.
    static uint32_t FirstBit(const uint32_t* ASet, uint32_t ADernierMot);
    static uint32_t LastBit(const uint32_t* ASet, uint32_t ADernierMot);
    static uint32_t BitCount(const uint32_t* ASet, uint32_t N);

    // The members as runs: [0..2,5]; [] for the empty set.
    static String TraceDebug(const BitSet& ABitSet);
    static uint32_t BitSetEnCardinal(const BitSet& AValeur);
    static BitSet CardinalEnBitSet(uint32_t AValeur);
};
