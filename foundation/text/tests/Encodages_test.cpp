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

TEST(Encodages, ConvertirCasse) {
    EXPECT_EQ(ConvertirCasse(u"ÉLÈVE", 1), u"élève");
    EXPECT_EQ(ConvertirCasse(u"ÉLÈVE", 3), u"?l?ve");
    EXPECT_EQ(ConvertirCasse(u"ÉLÈVE", 0), u"ÉLÈVE");
    EXPECT_EQ(ConvertirCasse(u"ÉLÈVE", 2), u"ÉLÈVE");
}

} // namespace
