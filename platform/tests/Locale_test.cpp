#include "platform/Locale.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <vector>

namespace platform {
namespace {

// For traces: the text with "?" for every non-ASCII unit.
std::string Ascii(std::u16string_view s) {
    std::string r;
    for (char16_t c : s) r += c < 0x80 ? char(c) : '?';
    return r;
}

// Sets a locale for one test and puts the default back.
class LocaleTest : public ::testing::Test {
protected:
    void TearDown() override { SetLocale("fr_FR"); }
};

struct CasComparaison {
    std::u16string_view a, b;
    uint32_t flags;
    int attendu;
};

TEST_F(LocaleTest, CompareStringsFollowsFrenchCollationAndFlags) {
    constexpr uint32_t IC = NORM_IGNORECASE, NS = NORM_IGNORENONSPACE, SY = NORM_IGNORESYMBOLS,
                       SS = SORT_STRINGSORT;
    const CasComparaison cas[] = {
        // Accents and case weigh less than letters.
        {u"e", u"é", 0, -1},
        {u"é", u"f", 0, -1},
        {u"a", u"B", 0, -1},
        {u"B", u"c", 0, -1},
        {u"a", u"A", 0, -1},
        {u"Zoé", u"zoe", 0, 1},
        {u"", u"a", 0, -1},
        // Case ignored, accents kept.
        {u"abc", u"ABD", IC, -1},
        {u"ABC", u"abc", IC, 0},
        {u"Zoé", u"zoé", IC, 0},
        {u"Zoé", u"zoe", IC, 1},
        // Accents ignored, case kept.
        {u"Élève", u"Eleve", NS, 0},
        {u"zoé", u"zoe", NS, 0},
        {u"Élève", u"eleve", NS, 1},
        // Both ignored.
        {u"Élève", u"eleve", IC | NS, 0},
        {u"Zoé", u"zoe", IC | NS, 0},
        {u"CÔTÉ", u"cote", IC | NS, 0},
        {u"cote", u"cotf", IC | NS, -1},
        // Punctuation and spaces ignored.
        {u"a.b c", u"abc", SY, 0},
        {u"a.b c", u"abc", 0, -1},
        // Word sort ignores hyphens and apostrophes, string sort does not.
        {u"co-op", u"coob", 0, 1},
        {u"co-op", u"coob", SS, -1},
        {u"l'ami", u"lamb", 0, 1},
        {u"l'ami", u"lamb", SS, -1},
        {u"co-op", u"coop", SY, 0},
        // Identical texts are equal whatever the flags.
        {u"co-op", u"co-op", 0, 0},
        {u"", u"", IC | NS | SY | SS, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Ascii(c.a) + " / " + Ascii(c.b) + " flags " + std::to_string(c.flags));
        EXPECT_EQ(CompareStrings(c.a, c.b, c.flags), c.attendu);
        EXPECT_EQ(CompareStrings(c.b, c.a, c.flags), -c.attendu);
    }
}

TEST_F(LocaleTest, HyphenOnlyBreaksTiesInWordSort) {
    const int r = CompareStrings(u"co-op", u"coop", 0);
    EXPECT_NE(r, 0);
    EXPECT_EQ(CompareStrings(u"coop", u"co-op", 0), -r);
    // Both sort between their neighbours without the hyphen.
    EXPECT_EQ(CompareStrings(u"coon", u"co-op", 0), -1);
    EXPECT_EQ(CompareStrings(u"co-op", u"coopa", 0), -1);
}

// Texts of ASCII letters and digits with hyphens and apostrophes (the guardians' logins, codes)
// compared ignoring case give the collator's word sort: the texts without their word signs
// first, then, for a tie, the texts whole; in the locales whose letters and digits the fast path
// orders, and in the one it does not.
TEST_F(LocaleTest, AlphanumericTextsWithWordSignsIgnoringCaseCompareAsTheCollatorsWordSort) {
    const std::vector<std::u16string> textes{u"",       u"-",       u"'",      u"co-op",  u"coop",   u"CO-OP",
                                             u"co'op",  u"coo-p",   u"coopa",  u"coon",   u"r1-10",  u"R1-9",
                                             u"r110",   u"r2-1",    u"r1-10-", u"-r1-10", u"a--b",   u"ab",
                                             u"a-b-c",  u"abd",     u"a-é",    u"a-b c",  u"l'ami",  u"lamb",
                                             u"SRCr1-9", u"SRCr19", u"SRCe9",  u"0-9",    u"09",     u"9-0"};
    struct CasForce {
        uint32_t flags;
        icu::Collator::ECollationStrength force;
    };
    const CasForce forces[] = {{NORM_IGNORECASE, icu::Collator::SECONDARY},
                               {NORM_IGNORECASE | NORM_IGNORENONSPACE, icu::Collator::PRIMARY}};
    const auto sansSignes = [](const std::u16string& ATexte) {
        std::u16string r;
        for (char16_t c : ATexte)
            if (c != u'-' && c != u'\'') r += c;
        return r;
    };
    for (const char* locale : {"fr_FR", "en_US", "en_US_POSIX"}) {
        SetLocale(locale);
        for (const auto& [flags, force] : forces) {
            UErrorCode erreur = U_ZERO_ERROR;
            std::unique_ptr<icu::Collator> collateur(icu::Collator::createInstance(icu::Locale(locale), erreur));
            ASSERT_TRUE(U_SUCCESS(erreur));
            collateur->setStrength(force);
            const auto comparer = [&](const std::u16string& A, const std::u16string& B) {
                const UCollationResult r =
                    collateur->compare(A.data(), int32_t(A.size()), B.data(), int32_t(B.size()), erreur);
                return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
            };
            int differences = 0;
            for (const auto& a : textes)
                for (const auto& b : textes) {
                    if (a == b) continue;
                    int attendu = comparer(sansSignes(a), sansSignes(b));
                    if (attendu == 0) attendu = comparer(a, b);
                    if (CompareStrings(a, b, flags) != attendu && ++differences <= 5)
                        ADD_FAILURE() << locale << " flags " << flags << ": " << Ascii(a) << " / " << Ascii(b);
                }
            EXPECT_EQ(differences, 0) << locale << " flags " << flags;
        }
    }
}

// Texts of ASCII letters and digits alone (identifiers, codes) are compared without the
// collator when case is ignored: the answers must be the collator's, in the locales where that
// holds, and the collator's own elsewhere.
TEST_F(LocaleTest, AlphanumericTextsIgnoringCaseCompareAsTheCollatorDoes) {
    std::vector<std::u16string> textes{u"", u"0750001A", u"0750001a", u"075000", u"100000", u"99999", u"3EA",
                                       u"3ea1", u"G12", u"g2"};
    const std::u16string unites = u"09aAmZ";
    for (char16_t c1 : unites) {
        textes.emplace_back(1, c1);
        for (char16_t c2 : unites) {
            textes.push_back({c1, c2});
            for (char16_t c3 : unites) textes.push_back({c1, c2, c3});
        }
    }
    // A key's lower case taken once compares as the pair does, other units included.
    std::vector<std::u16string> autres = textes;
    for (const char16_t* t : {u"10-0", u"1 0", u"é1", u"G1é", u"3EA-"}) autres.emplace_back(t);
    for (const auto& a : autres) {
        const TCleAlphanumerique cle(a);
        EXPECT_EQ(cle.Valide(), ComparerAlphanumeriquesSansCasse(a, a) != -2) << Ascii(a);
        if (!cle.Valide()) continue;
        for (const auto& b : autres)
            EXPECT_EQ(cle.Comparer(b), ComparerAlphanumeriquesSansCasse(a, b)) << Ascii(a) << " / " << Ascii(b);
    }
    struct CasForce {
        uint32_t flags;
        icu::Collator::ECollationStrength force;
    };
    const CasForce forces[] = {{NORM_IGNORECASE, icu::Collator::SECONDARY},
                               {NORM_IGNORECASE | NORM_IGNORENONSPACE, icu::Collator::PRIMARY}};
    // The POSIX variant orders by code unit: capitals before small letters, each one apart.
    for (const char* locale : {"fr_FR", "en_US", "en_US_POSIX"}) {
        SetLocale(locale);
        EXPECT_EQ(AlphanumeriquesSimplesSansCasse(), std::string_view(locale) != "en_US_POSIX") << locale;
        for (const auto& [flags, force] : forces) {
            UErrorCode erreur = U_ZERO_ERROR;
            std::unique_ptr<icu::Collator> collateur(icu::Collator::createInstance(icu::Locale(locale), erreur));
            ASSERT_TRUE(U_SUCCESS(erreur));
            collateur->setStrength(force);
            int differences = 0;
            for (const auto& a : textes)
                for (const auto& b : textes) {
                    const UCollationResult r =
                        collateur->compare(a.data(), int32_t(a.size()), b.data(), int32_t(b.size()), erreur);
                    const int attendu = r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
                    if (CompareStrings(a, b, flags) != attendu && ++differences <= 5)
                        ADD_FAILURE() << locale << " flags " << flags << ": " << Ascii(a) << " / " << Ascii(b);
                }
            EXPECT_EQ(differences, 0) << locale << " flags " << flags;
        }
    }
    // Where letters pair or case maps otherwise, the collator answers.
    SetLocale("da_DK"); // "aa" is the letter after z
    EXPECT_FALSE(AlphanumeriquesSimplesSansCasse());
    EXPECT_EQ(CompareStrings(u"aa", u"b", NORM_IGNORECASE), 1);
    SetLocale("cs_CZ"); // "ch" comes after h
    EXPECT_EQ(CompareStrings(u"ch", u"d", NORM_IGNORECASE), 1);
    SetLocale("tr_TR"); // I is the capital of the dotless i
    EXPECT_NE(CompareStrings(u"I", u"i", NORM_IGNORECASE), 0);
}

TEST_F(LocaleTest, SetLocaleChangesCollationAndCaseMapping) {
    EXPECT_STREQ(GetLocale(), "fr_FR");
    EXPECT_EQ(CompareStrings(u"ö", u"z", 0), -1);
    SetLocale("sv_SE"); // Swedish sorts ö after z
    EXPECT_STREQ(GetLocale(), "sv_SE");
    EXPECT_EQ(CompareStrings(u"ö", u"z", 0), 1);
    SetLocale("tr_TR");
    EXPECT_EQ(ToUpper(u"i"), u"İ");
    SetLocale("fr-FR");
    EXPECT_STREQ(GetLocale(), "fr_FR");
    EXPECT_EQ(CompareStrings(u"ö", u"z", 0), -1);
    EXPECT_EQ(ToUpper(u"i"), u"I");
}

TEST_F(LocaleTest, CompareStringsWorksOnOtherThreads) {
    int r = 2;
    std::thread t([&] { r = CompareStrings(u"Élève", u"eleve", NORM_IGNORECASE | NORM_IGNORENONSPACE); });
    t.join();
    EXPECT_EQ(r, 0);
}

TEST_F(LocaleTest, CaseMappingIsFullAndLocaleAware) {
    EXPECT_EQ(ToUpper(u"élève Œuf"), u"ÉLÈVE ŒUF");
    EXPECT_EQ(ToLower(u"ÉLÈVE ŒUF"), u"élève œuf");
    EXPECT_EQ(ToUpper(u"straße"), u"STRASSE");
    EXPECT_EQ(ToLower(u"ΟΔΟΣ"), u"οδος"); // final sigma
    EXPECT_EQ(ToUpper(u"a\U0001D41Ax"), u"A\U0001D41AX");
    EXPECT_EQ(ToUpper(u""), u"");
}

TEST_F(LocaleTest, RemoveAccentsKeepsBaseLetters) {
    const std::pair<std::u16string_view, std::u16string_view> cas[] = {
        {u"Élève à l'Hôpital", u"Eleve a l'Hopital"},
        {u"ça ñ Ångström", u"ca n Angstrom"},
        {u"e\u0301te\u0300", u"ete"},
        {u"Œuvre ø æ", u"Œuvre ø æ"}, // no decomposition: unchanged
        {u"ascii only", u"ascii only"},
        {u"x\U0001F600y", u"x\U0001F600y"},
        {u"\xD800é", u"\xD800"
                     u"e"}, // a lone surrogate survives
        {u"", u""},
    };
    for (const auto& [texte, attendu] : cas) {
        SCOPED_TRACE(Ascii(texte));
        EXPECT_EQ(RemoveAccents(texte), attendu);
    }
}

} // namespace
} // namespace platform
