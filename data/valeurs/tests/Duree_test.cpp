#include "data/valeurs/Duree.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(Duree, DebuggingText) {
    const struct {
        double Jours;
        const char16_t* Texte;
    } cas[] = {
        {1.5, u"1.5 soit 1 jour 12 heures"},
        {2 + 1.0 / 24 + 2.0 / 1440, u"2.04305555555556 soit 2 jours 1 heure 2 minutes"},
        {-0.5, u"-0.5 soit-  12 heures"},
        {0, u"0"},
        {std::numeric_limits<double>::infinity(), u"+ infini"},
        {-std::numeric_limits<double>::infinity(), u"- infini"},
    };
    TFormateurDureePourDebogage formateur;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Jours);
        EXPECT_EQ(formateur.DureeEnChaine(TypeDuree(c.Jours)), c.Texte);
    }
    EXPECT_EQ(formateur.DureeEnChaine(TypeDuree::NonNombre()), u"NAN");
}

TEST(Duree, NotANumberHasTheSignBitSet) {
    EXPECT_EQ(std::bit_cast<uint64_t>(TypeDuree::NonNombre().FValeur), 0xFFF8000000000000ull);
    EXPECT_TRUE(TypeDuree::NonNombre().EstNAN());
    EXPECT_FALSE(TypeDuree(1).EstNAN());
    EXPECT_TRUE(TypeDuree(-std::numeric_limits<double>::infinity()).EstInfinie());
}

TEST(Duree, ComparisonWithinTheTolerance) {
    int32_t compare = 5;
    EXPECT_FALSE(DureesDifferentes(TypeDuree(1), TypeDuree(1 + 1e-13), compare));
    EXPECT_EQ(compare, 0);
    EXPECT_TRUE(DureesDifferentes(TypeDuree(1), TypeDuree(1 + 1e-9), compare));
    EXPECT_EQ(compare, -1);
    EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree(2), TypeDuree(1)), 1);
    // Identical infinities are equal for the comparer (their bit patterns are).
    const TypeDuree infini(std::numeric_limits<double>::infinity());
    EXPECT_EQ(TComparerDuree::ComparerDurees(infini, infini), 0);
}

} // namespace
