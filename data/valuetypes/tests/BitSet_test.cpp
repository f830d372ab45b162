#include "data/valuetypes/BitSet.h"

#include <gtest/gtest.h>

namespace {

TEST(BitSet, WordsAndBits) {
    uint32_t e[2] = {0xFFFFFFFF, 0xFFFFFFFF};
    TMethodesBitSet::Fill(e, 40, 30, 33);
    EXPECT_EQ(e[0], 0xC0000000u);
    EXPECT_EQ(e[1], 0x3u);
    EXPECT_EQ(TMethodesBitSet::BitCount(e, 40), 4u);
    EXPECT_EQ(TMethodesBitSet::FirstBit(e, 1), 30u);
    EXPECT_EQ(TMethodesBitSet::LastBit(e, 1), 33u);
    TMethodesBitSet::Fill(e, 40, 5, 4);
    EXPECT_TRUE(TMethodesBitSet::IsEmpty(e, 40));
    EXPECT_EQ(TMethodesBitSet::FirstBit(e, 1), 0u);
    TMethodesBitSet::IncludeOrExcludeBit(e, 63, true);
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(e, 63));
    EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(e, 62));
    TMethodesBitSet::ExcludeBit(e, 63);
    EXPECT_TRUE(TMethodesBitSet::IsEmpty(e, 64));
    // Only the words of the N bits are touched.
    uint32_t f[2] = {7, 7};
    TMethodesBitSet::Clear(f, 32);
    EXPECT_EQ(f[1], 7u);
}

TEST(BitSet, Algebra) {
    const uint32_t a[2] = {0b1100, 0b1};
    const uint32_t b[2] = {0b1010, 0b0};
    const uint32_t vide[2] = {0, 0};
    uint32_t r[2];
    TMethodesBitSet::DoUnionWith(a, 33, b, r);
    EXPECT_EQ(r[0], 0b1110u);
    EXPECT_EQ(r[1], 1u);
    TMethodesBitSet::SubstractWith(a, 33, b, r);
    EXPECT_EQ(r[0], 0b0100u);
    TMethodesBitSet::DoIntersectionWith(a, 33, b, r);
    EXPECT_EQ(r[0], 0b1000u);
    EXPECT_EQ(r[1], 0u);
    TMethodesBitSet::DoXORWith(a, 33, b, r);
    EXPECT_EQ(r[0], 0b0110u);
    EXPECT_TRUE(TMethodesBitSet::IntersectWith(a, 33, b));
    EXPECT_FALSE(TMethodesBitSet::IntersectWith(a, 33, vide));
    EXPECT_TRUE(TMethodesBitSet::IsSubsetOf(vide, 64, a));
    EXPECT_FALSE(TMethodesBitSet::IsSubsetOf(a, 64, b));
    EXPECT_TRUE(TMethodesBitSet::IsEqualTo(a, 64, a));
    EXPECT_FALSE(TMethodesBitSet::IsEqualTo(a, 64, b));
}

TEST(BitSet, ThirtyTwoBitSets) {
    EXPECT_EQ(TMethodesBitSet::TraceDebug(BitSet{0, 1, 2, 5}), u"[0..2,5]");
    EXPECT_EQ(TMethodesBitSet::TraceDebug(BitSet{}), u"[]");
    EXPECT_EQ(TMethodesBitSet::TraceDebug(TMethodesBitSet::CardinalEnBitSet(0xFFFFFFFF)), u"[0..31]");
    EXPECT_EQ(TMethodesBitSet::TraceDebug(BitSet{3, 4, 31}), u"[3..4,31]");
    EXPECT_EQ(TMethodesBitSet::BitSetEnCardinal(BitSet{0, 31}), 0x80000001u);
    EXPECT_TRUE(TMethodesBitSet::CardinalEnBitSet(0x10).Contains(4));
}

} // namespace
