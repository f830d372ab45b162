#include "foundation/math/MethodesMathematique.h"
#include "foundation/rtl/Exceptions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using MMath = TMethodesMathematique;
constexpr int32_t Inf = 2147483647;

TEST(MethodesMathematique, IncrementerSansDebordement32) {
    struct Cas {
        int32_t r, i, attendu;
        bool negatif;
    } cas[] = {
        {Inf - 500, 1000, Inf, false},
        {-Inf + 500, -1000, -Inf + 1, true}, // the lowest finite value, not minus infinity
        {12, -Inf, -Inf, true},
        {12, Inf, Inf, false},
        {Inf, -5, Inf, false},
        {-Inf, 5, -Inf, true},
        {-10, 3, -7, false},
        {10, -20, -10, false},
        {-2147483647 - 1, -1, -Inf + 1, true}, // no wrap-around below the infinity
        {-1, -2147483647 - 1, -Inf + 1, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.r << " + " << c.i);
        int32_t r = c.r;
        EXPECT_EQ(MMath::IncrementerSansDebordement(r, c.i), c.negatif);
        EXPECT_EQ(r, c.attendu);
        int32_t enLigne = c.r;
        MMath::AjouterSansDebordement(enLigne, c.i);
        EXPECT_EQ(enLigne, c.attendu);
    }
}

TEST(MethodesMathematique, IncrementerSansDebordement16) {
    struct Cas {
        bool deborde; // DebordeSurAjout rather than IncrementerSansDebordement
        int16_t r, i, attendu;
        bool negatif;
    } cas[] = {
        {false, 32267, 1000, 32767, false},   {false, -32267, -1000, -32766, true},
        {false, 32767, -32767, 32767, false}, {false, -32767, 32767, -32767, true},
        {true, 32767, -32767, -32767, true}, // an infinite increment replaces even an infinity
        {true, -32767, 32767, 32767, false},  {true, 32767, -5, 32767, false},
        {true, 100, 200, 300, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.deborde << ": " << c.r << " + " << c.i);
        int16_t r = c.r;
        EXPECT_EQ(c.deborde ? MMath::DebordeSurAjout(r, c.i) : MMath::IncrementerSansDebordement(r, c.i),
                  c.negatif);
        EXPECT_EQ(r, c.attendu);
    }
}

TEST(MethodesMathematique, ProduitSansDebordement) {
    struct Cas {
        int32_t a, b, attendu;
    } cas[] = {
        {-3, 1000000000, -Inf}, {3, 1000000000, Inf},       {-3, -1000000000, Inf}, {0, Inf, 0},
        {-4, -5, 20},           {46340, 46340, 2147395600}, {46341, 46341, Inf},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.b);
        EXPECT_EQ(MMath::ProduitSansDebordement(c.a, c.b), c.attendu);
    }
    EXPECT_EQ(MMath::EntierEnReel(Inf), std::numeric_limits<double>::infinity());
    EXPECT_EQ(MMath::EntierEnReel(-Inf), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(MMath::EntierEnReel(-2147483647 - 1), -2147483648.0);
}

TEST(MethodesMathematique, ReelEnEntier) {
    struct Cas {
        double x;
        int32_t defaut, plusProche, exces;
    } cas[] = {
        {2.5, 2, 3, 3},
        {-2.5, -3, -2, -2},
        {2.9999999999999, 3, 3, 3}, // within the tolerance below 3
        {-2.0000000000001, -2, -2, -2},
        {2.999999, 2, 3, 3},
        {3e9, Inf, Inf, Inf},
        {-3e9, -Inf, -Inf, -Inf},
        {0.0, 0, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x);
        EXPECT_EQ(MMath::ReelEnEntier(ArrondiParDefaut, c.x), c.defaut);
        EXPECT_EQ(MMath::ReelEnEntier(ArrondiAuPlusProche, c.x), c.plusProche);
        EXPECT_EQ(MMath::ReelEnEntier(ArrondiParExces, c.x), c.exces);
    }
    // Any other mode rounds half to even.
    EXPECT_EQ(MMath::ReelEnEntier(TypeArrondi(3), 2.5), 2);
    EXPECT_EQ(MMath::ReelEnEntier(TypeArrondi(3), 3.5), 4);
    EXPECT_EQ(MMath::ReelEnEntier(TypeArrondi(3), -2.5), -2);
    EXPECT_THROW(MMath::PartieEntiere(std::nan("")), EInvalidOp);
}

TEST(MethodesMathematique, PourcentageValeur) {
    EXPECT_EQ(MMath::PourcentageValeur(200, 15, 100), 30);
    EXPECT_EQ(MMath::PourcentageValeur(-7, 1, 2), -3);          // toward zero
    EXPECT_EQ(MMath::PourcentageValeur(Inf, 3, 4), 1610612735); // the product exceeds 32 bits
    EXPECT_THROW(MMath::PourcentageValeur(5, 2, 0), EZeroDivide);
    EXPECT_THROW(MMath::PourcentageValeur(0, 2, 0), EInvalidOp);
    EXPECT_THROW(MMath::PourcentageValeur(Inf, 2, 1), EIntOverflow);
}

TEST(MethodesMathematique, DivModExact) {
    struct Cas {
        int32_t n, d, q, m;
    } cas[] = {
        {-7, 2, -4, 1},  {7, 2, 3, 1}, {-8, 2, -4, 0},
        {-1, 10, -1, 9}, {0, 3, 0, 0}, {-2147483647 - 1, 2, -1073741824, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.n << " / " << c.d);
        int32_t m = 99, q = 99;
        MMath::DivModExact(c.n, c.d, m, q);
        EXPECT_EQ(q, c.q);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(MMath::DivExact(c.n, c.d), c.q);
    }
    EXPECT_THROW(MMath::DivExact(1, 0), EDivByZero);
    EXPECT_THROW(MMath::DivExact(-2147483647 - 1, -1), EIntOverflow);
}

TEST(MethodesMathematique, EstNombrePremier) {
    struct Cas {
        uint32_t n;
        bool premier;
    } cas[] = {
        {0, false},           {1, true},   {2, true},           {9, false},
        {97, true},           {25, false}, {4294967291u, true}, // largest 32-bit prime
        {4293001441u, false}, // 65521 squared: the divisor bound is inclusive
        {4294967295u, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(MMath::EstNombrePremier(c.n), c.premier);
    }
}

TEST(MethodesMathematique, PetitsOutils) {
    const uint8_t ensemble[] = {0xFF, 0x01, 0x80};
    EXPECT_EQ(MMath::CompterElements(ensemble, 3), 10);
    EXPECT_EQ(MMath::CompterElements(ensemble, 1), 8);
    int32_t a = 1, b = -2;
    MMath::Permuter(a, b);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 1);
    uint32_t c = 1, d = 0xFFFFFFFF;
    MMath::Permuter(c, d);
    EXPECT_EQ(c, 0xFFFFFFFFu);

    EXPECT_TRUE(DansIntervalle(10, 5, 5));
    EXPECT_FALSE(DansIntervalle(10, 5, 4));
    EXPECT_TRUE(DansIntervalle(3, 0xFFFFFFFE, 5)); // modulo 2^32
    EXPECT_FALSE(DansIntervalle(5, 10, 100));      // "behind" is far ahead
    EXPECT_TRUE(DansIntervalle(5, 10, 0));         // no limit
}

TEST(MethodesMathematique, Crc) {
    const char chiffres[] = "123456789";
    EXPECT_EQ(MMath::Crc16(chiffres, 9), 0xBB3D);
    EXPECT_EQ(MMath::Crc32(chiffres, 9), 0x2DFD2D88u);
    EXPECT_EQ(MMath::Crc16(chiffres, 0), 0);
    EXPECT_EQ(MMath::Crc32(chiffres, 0), 0u);
    // A text counts through its UTF-16 little-endian bytes.
    const uint8_t octets[] = {0x41, 0x00, 0xE9, 0x00, 0xAC, 0x20};
    EXPECT_EQ(MMath::Crc32(u"Aé€"), MMath::Crc32(octets, sizeof octets));
    EXPECT_EQ(MMath::Crc32(u""), 0u);
}

TEST(MethodesMathematique, ConversionsReelles) {
    using LD = std::numeric_limits<long double>;
    EXPECT_EQ(EnReelSimple(1.5L), 1.5f);
    EXPECT_EQ(EnReelSimple(0.0L), 0.0f);
    EXPECT_EQ(EnReelSimple(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
    EXPECT_EQ(EnReelSimple(LD::infinity()), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(EnReelSimple(LD::quiet_NaN())));
    EXPECT_THROW(EnReelSimple(1e39L), EOverflow);
    EXPECT_THROW(EnReelSimple(-1e39L), EOverflow);
    EXPECT_THROW(EnReelSimple(1e-39L), EUnderflow);
    EXPECT_THROW(EnReelSimple(LD::signaling_NaN()), EInvalidOp);

    EXPECT_EQ(EnReelDouble(0.1L), 0.1);
    EXPECT_EQ(EnReelDouble(std::numeric_limits<double>::max()), std::numeric_limits<double>::max());
    EXPECT_THROW(EnReelDouble(1e309L), EOverflow);
    EXPECT_THROW(EnReelDouble(-1e-310L), EUnderflow);
}

} // namespace
