// The random words and values: each property checked over many draws (the generator is not
// seeded by the tests, so every property holds for any sequence).

#include "services/messaging/RandomMot.h"
#include "services/messaging/RandomObjet.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

constexpr int kTiragesAleatoires = 2000;

bool EstVoyelleFinale(char16_t c) {
    return std::u16string_view(u"bcdfghjklmnpqrstvwxz").find(c) == std::u16string_view::npos;
}

} // namespace

TEST(RandomMot, LengthsFollowTheMaximumAndTheMinimum) {
    struct Cas {
        int32_t Max, Min;
        size_t Plafond; // 0: none
        size_t Plancher;
    };
    const Cas cas[] = {{1, 7, 1, 1}, {2, 0, 2, 2}, {6, 0, 6, 2}, {12, 4, 12, 6}, {0, 0, 0, 2}, {-3, 0, 0, 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Max) + "/" + std::to_string(c.Min));
        bool auDelaDeVingt = false;
        for (int i = 0; i < kTiragesAleatoires; ++i) {
            const String mot = TRandomMot::GetMot(c.Max, c.Min);
            ASSERT_GE(mot.size(), c.Plancher) << ToUtf8(mot);
            if (c.Plafond) {
                ASSERT_LE(mot.size(), c.Plafond) << ToUtf8(mot);
            }
            for (char16_t l : mot) ASSERT_TRUE(l >= u'a' && l <= u'z') << ToUtf8(mot);
            auDelaDeVingt |= mot.size() > 20;
        }
        // Without a maximum the normal target reaches beyond 20 now and then; never cut.
        if (c.Plafond == 0) {
            EXPECT_TRUE(auDelaDeVingt);
        }
    }
}

TEST(RandomMot, WordsAlternateGroupsWithoutInnerHNorOpeningDoubleAndEndOnAVowelGroup) {
    for (int i = 0; i < kTiragesAleatoires; ++i) {
        const String mot = TRandomMot::GetMot(0, 0);
        SCOPED_TRACE(ToUtf8(mot));
        ASSERT_GE(mot.size(), 2u);
        // Never cut: ends with a vowel-class group, whose last letter is no final consonant
        // except the n of "en", "in", "an", "on".
        ASSERT_TRUE(EstVoyelleFinale(mot.back()) || mot.back() == u'n');
        ASSERT_FALSE(mot[0] == mot[1] && !EstVoyelleFinale(mot[0])) << "a doubled consonant opens the word";
        for (size_t k = 1; k < mot.size(); ++k) {
            if (mot[k] == u'h') {
                ASSERT_EQ(mot[k - 1], u'c') << "h after the first group only inside ch";
            }
        }
    }
}

TEST(RandomObjet, CardinalsAndSetsStayInTheirRanges) {
    const uint32_t neuf[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < kTiragesAleatoires; ++i) {
        const uint32_t v = TRandomObjet::GetCardinal(999999999);
        ASSERT_TRUE(v >= 1 && v <= 999999999u);
        ASSERT_EQ(TRandomObjet::GetCardinal(10, neuf), 10u);
        const TypeEnsembleCardinal255 grands = TRandomObjet::GetEnsembleCardinal(300, 10);
        ASSERT_LE(grands.Count(), 10);
        ASSERT_FALSE(grands.Contains(0));
        const int32_t ordre = TRandomObjet::GetOrdre();
        ASSERT_TRUE(ordre >= 1 && ordre <= 2147483646);
    }
    EXPECT_TRUE(TRandomObjet::GetEnsembleCardinal(0, 10).Empty());
    EXPECT_TRUE(TRandomObjet::GetListeSemaines(0).Empty());
    // 52 draws over 52 weeks; a negative count is as large a count, so 52 draws as well.
    for (int32_t n : {52, -1}) {
        const TypeDomaineHebdomadaire semaines = TRandomObjet::GetListeSemaines(n);
        EXPECT_GT(semaines.Count(), 0);
        EXPECT_LE(semaines.Count(), 52);
    }
}

TEST(RandomObjet, DatesLieBetweenTheirBoundsAtMidnightInEitherOrder) {
    const TDateTime debut = EncodeDate(2024, 3, 5), fin = EncodeDate(2024, 3, 20);
    const TDateTime midi = EncodeDateTime(2023, 11, 28, 12, 0, 0, 0), loin = EncodeDate(2026, 2, 1);
    EXPECT_EQ(TRandomObjet::GetDate(midi, midi, 1), EncodeDate(2023, 11, 28));
    for (int i = 0; i < kTiragesAleatoires; ++i) {
        for (const auto& [a, b] : {std::pair{debut, fin}, std::pair{fin, debut}}) {
            const TDateTime d = TRandomObjet::GetDate(a, b, 1);
            ASSERT_TRUE(d >= debut && d <= fin);
            ASSERT_EQ(d, DateOf(d));
        }
        for (int32_t appels : {1, 3}) {
            const TDateTime d = TRandomObjet::GetDate(loin, midi, appels);
            ASSERT_TRUE(d >= DateOf(midi) && d <= loin);
        }
    }
}

TEST(RandomObjet, EmailsHoldOneAtAndAnEndingAndKeepTheirMaximumFromItsLengthPlusSeven) {
    const auto fins = TRandomObjet::TerminaisonsEmail();
    ASSERT_EQ(fins.size(), 264u);
    for (int i = 0; i < kTiragesAleatoires; ++i) {
        for (int32_t max : {0, 12, 30}) {
            const String adresse = TRandomObjet::GetEmail(max);
            SCOPED_TRACE(ToUtf8(adresse));
            ASSERT_EQ(std::count(adresse.begin(), adresse.end(), u'@'), 1);
            const size_t point = adresse.rfind(u'.');
            ASSERT_NE(point, String::npos);
            const String fin = adresse.substr(point);
            ASSERT_NE(std::find_if(fins.begin(), fins.end(), [&](const char16_t* f) { return fin == f; }),
                      fins.end());
            if (max >= int32_t(fin.size()) + 7) {
                ASSERT_LE(adresse.size(), size_t(max));
            }
        }
    }
}
