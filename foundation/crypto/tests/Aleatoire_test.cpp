#include "foundation/crypto/Aleatoire.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Aleatoire, TextsDrawnFromTheirAlphabet) {
    struct Cas {
        bool chiffres, minuscules;
        String alphabet;
    } cas[] = {
        {false, false, String(AlphabetMajuscules)},
        {true, false, String(AlphabetMajuscules) + String(AlphabetChiffres)},
        {true, true, String(AlphabetMajuscules) + String(AlphabetChiffres) + String(AlphabetMinuscules)},
    };
    for (const auto& c : cas) {
        const String texte = ChaineAleatoire(2000, false, c.chiffres, c.minuscules);
        ASSERT_EQ(texte.size(), 2000u);
        std::set<char16_t> vus(texte.begin(), texte.end());
        for (char16_t v : vus) EXPECT_NE(c.alphabet.find(v), String::npos);
        // 2000 draws over at most 51 characters meet every one of them.
        EXPECT_EQ(vus.size(), c.alphabet.size());
    }
    EXPECT_NE(ChaineAleatoire(60, false, true, true), ChaineAleatoire(60, false, true, true));
    EXPECT_EQ(ChaineAleatoire(0, false, true, true), u"");
}

TEST(Aleatoire, WithoutRepetition) {
    const String texte = ChaineAleatoire(21, true, false, false);
    EXPECT_EQ(std::set<char16_t>(texte.begin(), texte.end()).size(), 21u);
    // As many characters as the alphabet holds, or more: repetitions are allowed again.
    EXPECT_EQ(ChaineAleatoire(40, true, false, false).size(), 40u);
}

TEST(Aleatoire, BytesFillTheBuffer) {
    uint8_t a[32] = {}, b[32] = {};
    OctetsAleatoires(a, sizeof a);
    OctetsAleatoires(b, sizeof b);
    EXPECT_NE(TBytes(a, a + 32), TBytes(b, b + 32));
    OctetsAleatoires(nullptr, 0);
}

} // namespace
