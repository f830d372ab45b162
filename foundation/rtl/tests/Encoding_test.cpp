#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Utf8.h"

#include <gtest/gtest.h>

namespace {

struct CasEncodage {
    int CodePage;
    StringView Texte;
    TBytes Octets;
};

// Each case encodes to exactly these bytes and decodes back.
void VerifierAllerRetour(const TEncoding& AEncodage, const CasEncodage& ACas) {
    SCOPED_TRACE(ToUtf8(ACas.Texte));
    EXPECT_EQ(AEncodage.GetBytes(ACas.Texte), ACas.Octets);
    EXPECT_EQ(AEncodage.GetString(ACas.Octets), ACas.Texte);
}

TEST(Encoding, StandardEncodingsGiveExactBytes) {
    const CasEncodage cas[] = {
        {65001, u"Élève", {0xC3, 0x89, 0x6C, 0xC3, 0xA8, 0x76, 0x65}},
        {65001, u"\U0001F600", {0xF0, 0x9F, 0x98, 0x80}},
        {1200, u"Aé\U0001F600", {0x41, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}},
        {1201, u"Aé\U0001F600", {0x00, 0x41, 0x00, 0xE9, 0xD8, 0x3D, 0xDE, 0x00}},
        {20127, u"Code 7 bits", {'C', 'o', 'd', 'e', ' ', '7', ' ', 'b', 'i', 't', 's'}},
        {65000, u"Élève", {'+', 'A', 'M', 'k', '-', 'l', '+', 'A', 'O', 'g', '-', 'v', 'e'}},
        {1252, u"€Élève", {0x80, 0xC9, 0x6C, 0xE8, 0x76, 0x65}},
    };
    TEncoding* const standards[] = {TEncoding::UTF8(),  TEncoding::Unicode(), TEncoding::BigEndianUnicode(),
                                    TEncoding::ASCII(), TEncoding::UTF7(),    TEncoding::Default()};
    for (const auto& c : cas) {
        TEncoding* e = nullptr;
        for (TEncoding* s : standards)
            if (s->CodePage() == c.CodePage) e = s;
        ASSERT_NE(e, nullptr) << c.CodePage;
        VerifierAllerRetour(*e, c);
        VerifierAllerRetour(*TEncoding::GetEncoding(c.CodePage), c);
    }
}

// The text's UTF-8 form: ASCII before, after and between the other characters.
TEST(Encoding, Utf8OfTexts) {
    const struct {
        StringView Texte;
        std::string Octets;
    } cas[] = {
        {u"", ""},
        {u"ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyzABCDEFHJK",
         "ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyzABCDEFHJK"},
        {u"\u0002SPR\u001Fx\u0002", "\x02SPR\x1Fx\x02"},
        {u"Cl\u00E9 \u20AC", "Cl\xC3\xA9 \xE2\x82\xAC"},
        {u"\u00E9t\u00E9", "\xC3\xA9t\xC3\xA9"},
        {u"a\U0001F600b", "a\xF0\x9F\x98\x80" "b"},
        {u"ab\xD800", "ab\xEF\xBF\xBD"},
        {u"\x7F\x80", "\x7F\xC2\x80"},
        {u"\x7FF\x800\xDC00\xD800\xD800\xDC00", "\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x90\x80\x80"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Octets);
        EXPECT_EQ(ToUtf8(c.Texte), c.Octets);
        // Into a buffer of the caller's: the same bytes, nothing past them.
        ASSERT_EQ(TailleUtf8(c.Texte), c.Octets.size());
        std::string tampon(c.Octets.size() + 1, '#');
        EXPECT_EQ(EcrireUtf8(c.Texte, tampon.data()), tampon.data() + c.Octets.size());
        EXPECT_EQ(tampon, c.Octets + "#");
    }
}

TEST(Encoding, PreamblesAreTheByteOrderMarks) {
    EXPECT_EQ(TEncoding::UTF8()->GetPreamble(), (TBytes{0xEF, 0xBB, 0xBF}));
    EXPECT_EQ(TEncoding::Unicode()->GetPreamble(), (TBytes{0xFF, 0xFE}));
    EXPECT_EQ(TEncoding::BigEndianUnicode()->GetPreamble(), (TBytes{0xFE, 0xFF}));
    EXPECT_TRUE(TEncoding::ASCII()->GetPreamble().empty());
    EXPECT_TRUE(TEncoding::UTF7()->GetPreamble().empty());
    EXPECT_TRUE(TEncoding::Default()->GetPreamble().empty());
}

TEST(Encoding, WhatCannotBeHeldBecomesQuestionMarkOrReplacementCharacter) {
    // No best-fit mapping: accented letters do not lose their accent.
    EXPECT_EQ(TEncoding::ASCII()->GetBytes(u"Élève"), (TBytes{'?', 'l', '?', 'v', 'e'}));
    EXPECT_EQ(TEncoding::Default()->GetBytes(u"Ω\U0001F600!"), (TBytes{'?', '?', '!'})); // one per character
    // Invisible characters too: none vanishes (a formula would appear behind a dropped U+FEFF).
    EXPECT_EQ(TEncoding::Default()->GetBytes(u"\uFEFF=1\u200B\u2060"), (TBytes{'?', '=', '1', '?', '?'}));
    EXPECT_EQ(TEncoding::ASCII()->GetBytes(u"a\u00AD\uFE0F"), (TBytes{'a', '?', '?'}));
    EXPECT_EQ(TEncoding::UTF8()->GetBytes(u"a\xD800"
                                          u"b"),
              (TBytes{'a', 0xEF, 0xBF, 0xBD, 'b'}));

    const TBytes utf8Invalide{'a', 0xFF, 'b', 0xC3};
    EXPECT_EQ(TEncoding::UTF8()->GetString(utf8Invalide), u"a\uFFFDb\uFFFD");
    EXPECT_EQ(TEncoding::ASCII()->GetString(TBytes{'A', 0xC9}), u"A\uFFFD");
    // Every byte of the ANSI page maps, the five holes to the C1 controls.
    EXPECT_EQ(TEncoding::Default()->GetString(TBytes{0x81, 0x8D, 0x9D}), u"\u0081\u008D\u009D");
    // An odd last byte of UTF-16 is dropped.
    EXPECT_EQ(TEncoding::Unicode()->GetString(TBytes{'A', 0, 'B'}), u"A");
    EXPECT_EQ(TEncoding::BigEndianUnicode()->GetString(TBytes{0, 'A', 0}), u"A");
}

TEST(Encoding, GetEncodingOpensAnyCodePageIcuKnows) {
    const CasEncodage cas[] =
        {
            {437, u"é", {0x82}},       {850, u"É", {0x90}},  {28591, u"é", {0xE9}},
            {28605, u"€", {0xA4}},     {1251, u"Ж", {0xC6}}, {932, u"あ", {0x82, 0xA0}},
            {37, u"A€", {0xC1, 0x6F}}, // EBCDIC: its own question mark
        };
    for (const auto& c : cas) {
        auto e = TEncoding::GetEncoding(c.CodePage);
        EXPECT_EQ(e->CodePage(), c.CodePage);
        EXPECT_FALSE(TEncoding::IsStandardEncoding(e.get()));
        if (c.CodePage == 37) {
            EXPECT_EQ(e->GetBytes(c.Texte), c.Octets);
        } else {
            VerifierAllerRetour(*e, c);
        }
    }
    EXPECT_EQ(TEncoding::GetEncoding(28591)->GetBytes(u"€"), TBytes{'?'});
    EXPECT_EQ(TEncoding::GetEncoding(932)->GetString(TBytes{'a', 0xFF, 0x82, 0xA0}), u"a\uFFFDあ");
    EXPECT_EQ(TEncoding::GetEncoding(0)->CodePage(), 1252); // the ANSI code page
}

TEST(Encoding, LongTextsGrowTheBuffers) {
    const String texte(100000, u'あ');
    auto e = TEncoding::GetEncoding(932);
    const TBytes octets = e->GetBytes(texte);
    ASSERT_EQ(octets.size(), 200000u);
    EXPECT_EQ(e->GetString(octets), texte);
    const String accents(5000, u'é');
    EXPECT_EQ(TEncoding::UTF7()->GetString(TEncoding::UTF7()->GetBytes(accents)), accents);
}

TEST(Encoding, UnknownCodePageRaises) {
    for (int codePage : {12345, 999, -1}) {
        try {
            TEncoding::GetEncoding(codePage);
            ADD_FAILURE() << codePage;
        } catch (const EEncodingError& e) {
            EXPECT_EQ(e.Message(), u"Page de codes " + IntToStr(codePage) +
                                       u" inconnue : cet encodage n'est pas disponible");
        }
    }
}

TEST(Encoding, StandardEncodingsAreSharedSingletons) {
    EXPECT_EQ(TEncoding::UTF8(), TEncoding::UTF8());
    EXPECT_TRUE(TEncoding::IsStandardEncoding(TEncoding::UTF8()));
    EXPECT_TRUE(TEncoding::IsStandardEncoding(TEncoding::Default()));
    EXPECT_FALSE(TEncoding::IsStandardEncoding(nullptr));
    auto propre = TEncoding::GetEncoding(65001);
    EXPECT_FALSE(TEncoding::IsStandardEncoding(propre.get()));
    EXPECT_EQ(propre->ClassName(), u"TUTF8Encoding");
    EXPECT_TRUE(TEncoding::UTF8()->GetBytes(u"").empty());
    EXPECT_TRUE(TEncoding::Default()->GetString(nullptr, 0).empty());
}

} // namespace
