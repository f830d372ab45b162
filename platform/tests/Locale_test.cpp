#include "platform/Locale.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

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
