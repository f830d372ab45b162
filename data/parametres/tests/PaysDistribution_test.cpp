#include "data/parametres/PaysDistribution.h"

#include <gtest/gtest.h>

TEST(PaysDistribution, CodesFollowTheCountriesAndOnlyTheLowSevenBitsCount) {
    EXPECT_EQ(GetPaysDistribution(), PAYSBAS);
    EXPECT_EQ(CodePaysDistribution(), u"ne");
    EXPECT_EQ(CodePaysDistribution(FRANCE), u"fr");
    EXPECT_EQ(CodePaysDistribution(MAROC), u"ar");
    EXPECT_EQ(CodePaysDistribution(TypePaysDistribution(8)), u"");
    EXPECT_EQ(CodePaysDistribution(TypePaysDistribution(0x80 | SUISSE)), u"ch");
    EXPECT_EQ(CodePaysDistribution(TypePaysDistribution(0xFF)), u"");
}
