#include "foundation/text/Comparaisons.h"

#include <gtest/gtest.h>

namespace {

struct CasComparaison {
    const char* nom;
    bool (*comparer)(int32_t&);
    int32_t attendu;
};

TEST(Comparaisons, ValeursSimples) {
    static const uint8_t a[] = {0x01, 0xFF, 0x00};
    static const uint8_t b[] = {0x01, 0x7F, 0x00};
    const CasComparaison cas[] = {
        {"entiers", [](int32_t& r) { return ComparerEntiers(-1, 1, r); }, -1},
        {"entiers égaux", [](int32_t& r) { return ComparerEntiers(7, 7, r); }, 0},
        {"cardinaux non signés", [](int32_t& r) { return ComparerCardinaux(0xFFFFFFFF, 1, r); }, 1},
        {"booléens", [](int32_t& r) { return ComparerBooleens(false, true, r); }, -1},
        {"octets non signés", [](int32_t& r) { return ComparerOctets(200, 100, r); }, 1},
        {"mémoire non signée", [](int32_t& r) { return ComparerMemoire(a, b, 3, r); }, 1},
        {"mémoire sur la longueur", [](int32_t& r) { return ComparerMemoire(a, b, 1, r); }, 0},
        {"mémoire vide", [](int32_t& r) { return ComparerMemoire(a, b, 0, r); }, 0},
        {"réels exacts", [](int32_t& r) { return ComparerReels(1.0, 1.0 + 1e-13, r); }, -1},
        {"dates", [](int32_t& r) { return ComparerDates(45000.5, 45000.25, r); }, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        int32_t r = 99;
        EXPECT_EQ(c.comparer(r), c.attendu != 0);
        EXPECT_EQ(r, c.attendu);
    }
}

TEST(Comparaisons, ReelsAvecTolerance) {
    struct Cas {
        double a, b;
        int32_t attendu;
    } cas[] = {
        {1.0, 1.0 + 1e-13, 0}, {0.0, 5e-13, 0},      // near zero the tolerance is 1e-12, not a relative one
        {0.0, 2e-12, -1},      {1e6, 1e6 + 1e-7, 0}, // relative: 1e6 * 1e-12 = 1e-6
        {1e6, 1e6 + 1e-5, -1}, {-1e6 - 1e-5, -1e6, -1}, {0.0, -0.0, 0}, {3.0, 2.0, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        int32_t r = 99;
        EXPECT_EQ(ComparerReelsTolerance(c.a, c.b, r), c.attendu != 0);
        EXPECT_EQ(r, c.attendu);
    }
}

TEST(Comparaisons, Chaines) {
    int32_t r = 99;
    EXPECT_TRUE(ComparerChaines(u"abc", u"ABD", r));
    EXPECT_EQ(r, -1);
    EXPECT_FALSE(ComparerChaines(u"Élève", u"éLÈVE", r));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(ComparerChaines(u"élève", u"eleve", r)); // accents count
    EXPECT_TRUE(ComparerChainesCasse(u"a", u"A", r));
    EXPECT_FALSE(ComparerChainesTri(u"abc", u"ABC", r));
    EXPECT_EQ(ComparerSansCasseNiAccents(u"Élève", u"eleve"), 0);
    EXPECT_EQ(ComparerSansCasseNiAccents(u"eleve", u"Élèves"), -1);
}

} // namespace

TEST(Comparaisons, NormalisationByComparisonMode) {
    struct Cas {
        uint32_t flags;
        const char16_t* attendu;
    } cas[] = {
        {0, u"Élève ŒUF 𝄞"},
        {1, u"élève œuf 𝄞"},
        {2, u"Élève ŒUF 𝄞"},
        {3, u"eleve ?uf ?"}, // outside ASCII and without an accent to drop: one "?" per character
    };
    for (const auto& c : cas) EXPECT_EQ(NormaliserChaineSelonMode(u"Élève ŒUF 𝄞", c.flags), c.attendu) << c.flags;
}
