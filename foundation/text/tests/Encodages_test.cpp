#include "foundation/rtl/Encoding.h"
#include "foundation/text/Encodages.h"

#include <gtest/gtest.h>

namespace {

TEST(Encodages, EncodagesStandardPartages) {
    struct Cas {
        int32_t page;
        TEncoding* attendu;
    } cas[] = {
        {0, TEncoding::Default()},   {1200, TEncoding::Unicode()}, {1201, TEncoding::BigEndianUnicode()},
        {20127, TEncoding::ASCII()}, {65000, TEncoding::UTF7()},   {65001, TEncoding::UTF8()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.page);
        TEncodagePage e = EncodageDePage(c.page);
        EXPECT_EQ(e.get(), c.attendu);
        LibererEncodage(e);
        EXPECT_EQ(e, nullptr);
        // The shared encoding is still alive.
        EXPECT_FALSE(c.attendu->GetBytes(u"a").empty());
    }
}

TEST(Encodages, AutrePageAppartientALAppelant) {
    TEncodagePage e = EncodageDePage(1252);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(TEncoding::IsStandardEncoding(e.get()));
    EXPECT_EQ(e->CodePage(), 1252);
    EXPECT_EQ(e->GetBytes(u"é"), TBytes{0xE9});
    LibererEncodage(e);
    EXPECT_EQ(e, nullptr);
    EXPECT_THROW(EncodageDePage(12345), EEncodingError);
}

TEST(Encodages, DetecterEncodage) {
    TEncoding* parDefaut = TEncoding::Default();
    struct Cas {
        TBytes octets;
        TEncoding* attendu;
        int32_t longueur;
    } cas[] = {
        {{0xEF, 0xBB, 0xBF, 0x41}, TEncoding::UTF8(), 3},
        {{0xFF, 0xFE, 0x41, 0x00}, TEncoding::Unicode(), 2},
        {{0xFE, 0xFF, 0x00, 0x41}, TEncoding::BigEndianUnicode(), 2},
        {{0xEF, 0xBB}, parDefaut, 0}, // a mark cut short is no mark
        {{0x41, 0x42}, parDefaut, 0},
        {{}, parDefaut, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.octets.size());
        TEncoding* e = nullptr;
        EXPECT_EQ(DetecterEncodage(c.octets, e, parDefaut), c.longueur);
        EXPECT_EQ(e, c.attendu);
    }
}

TEST(Encodages, FiltrerEtNettoyer) {
    EXPECT_EQ(FiltrerParEncodage(u"aé€", *TEncoding::ASCII()), u"a??");
    EXPECT_EQ(FiltrerParEncodage(u"aé€", *TEncoding::UTF8()), u"aé€");

    struct Cas {
        String texte, attendu;
    } cas[] = {
        {u"Élève 1/2?", u"lve_12"},
        {u"a*b,c\"d~e/f\\g<h>i:j|k?l", u"abcdefghijkl"},
        {u"  a b ", u"__a_b_"},
        {u"", u""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        EXPECT_EQ(NettoyerNomFichier(c.texte), c.attendu);
    }
}

// The letters of every script stay, what a file name cannot hold goes, and a long name is cut
// between characters within 200 bytes of UTF-8.
TEST(Encodages, NettoyerNomFichierUnicodeKeepsTheLetters) {
    const struct {
        String texte, attendu;
    } cas[] = {
        {u"Lefèvre Hélène", u"Lefèvre_Hélène"},
        {u"Иванов Пётр", u"Иванов_Пётр"},
        {u"山田 太郎", u"山田_太郎"},
        {u"Élève 1/2?", u"Élève_12"},
        {u"a*b,c\"d~e/f\\g<h>i:j|k", u"abcdefghijk"},
        {u"tab\tligne\r\nfin\u0085", u"tablignefin"},
        {u"\U0001F600 rire", u"\U0001F600_rire"},
        {String(u"a") + char16_t(0xD83D) + u"b" + char16_t(0xDE00), u"ab"},
        {u"", u""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        EXPECT_EQ(NettoyerNomFichierUnicode(c.texte), c.attendu);
    }
    // 150 two-byte letters: 100 kept (200 bytes); 67 three-byte letters: 66 (198 bytes).
    EXPECT_EQ(NettoyerNomFichierUnicode(String(150, u'ж')), String(100, u'ж'));
    EXPECT_EQ(NettoyerNomFichierUnicode(String(67, u'山')), String(66, u'山'));
    String emojis;
    for (int i = 0; i < 60; ++i) emojis += u"\U0001F600";
    EXPECT_EQ(ToUtf8(NettoyerNomFichierUnicode(emojis)).size(), 200u) << "whole pairs only";
}

TEST(Encodages, ConvertirCasse) {
    EXPECT_EQ(ConvertirCasse(u"ÉLÈVE", 1), u"élève");
    EXPECT_EQ(ConvertirCasse(u"ÉLÈVE", 3), u"?l?ve");
    EXPECT_EQ(ConvertirCasse(u"ÉLÈVE", 0), u"ÉLÈVE");
    EXPECT_EQ(ConvertirCasse(u"ÉLÈVE", 2), u"ÉLÈVE");
}

} // namespace
