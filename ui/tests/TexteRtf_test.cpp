// The messages' RTF: exact bytes written, a table of texts read back equal (through a Qt
// document too), the code page's letters as \'hh and the others as \uN, malformed texts refused.

#include "ui/texte/RtfDocument.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

TSegmentRtf Seg(const char16_t* ATexte, TStyleRtf AStyle = {}) { return {ATexte, AStyle}; }
// "b", "i", "u": bold, italic, underlined.
TStyleRtf Style(const char* AMarques, int ADemiPoints = 0, std::optional<uint32_t> ACouleur = {}) {
    TStyleRtf style;
    const std::string marques(AMarques);
    style.Gras = marques.find('b') != std::string::npos;
    style.Italique = marques.find('i') != std::string::npos;
    style.Souligne = marques.find('u') != std::string::npos;
    style.DemiPoints = ADemiPoints;
    style.Couleur = ACouleur;
    return style;
}
TStyleRtf Gras() { return Style("b"); }

const std::string Entete = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}";

TEST(TexteRtf, EcritLesOctetsAttendus) {
    const TTexteRtf texte = {
        {{Seg(u"Aide \u00e9l\u00e8ve "), Seg(u"gras", Gras()), Seg(u" {x}\\")}},
        {{Seg(u"rouge 14", Style("", 28, 0xC00000)), Seg(u" \u20ac \u03a9 \u4e2d")}},
        {},
        {{Seg(u"souligné italique", Style("iu"))}},
    };
    EXPECT_EQ(EcrireRtf(texte), Entete + "{\\colortbl;\\red192\\green0\\blue0;}\n"
                                         "\\pard Aide \\'e9l\\'e8ve {\\b gras} \\{x\\}\\\\\\par\n"
                                         "\\pard {\\fs28\\cf1 rouge 14} \\'80 \\u937? \\u20013?\\par\n"
                                         "\\pard \\par\n"
                                         "\\pard {\\i\\ul soulign\\'e9 italique}\\par\n"
                                         "}");
    EXPECT_EQ(EcrireRtf({}), Entete + "\n}");
    // A size not above 0 is the default one: no group whose blank would read back as text.
    const TTexteRtf negatives = {{{Seg(u"a", Style("", -4)), Seg(u"b"), Seg(u"c", Style("b", -1))}}};
    EXPECT_EQ(EcrireRtf(negatives), Entete + "\n\\pard ab{\\b c}\\par\n}");
    EXPECT_EQ(LireRtf(EcrireRtf(negatives)), (TTexteRtf{{{Seg(u"ab"), Seg(u"c", Gras())}}}));
}

TEST(TexteRtf, ToutTexteRelu) {
    const TStyleRtf bleu = Style("", 0, 0x0000FF), noir = Style("", 0, 0x000000);
    const std::vector<TTexteRtf> cas = {
        {},
        {{}},
        {{{Seg(u"simple")}}},
        {{{Seg(u"a"), Seg(u"b", Gras()), Seg(u"c", Style("i")), Seg(u"d", Style("u"))}}},
        {{{Seg(u"tailles", Style("", 16)), Seg(u"et", Style("", 40))}}},
        {{{Seg(u"bleu", bleu), Seg(u"noir", noir), Seg(u"bleu encore", Style("b", 0, 0x0000FF))}}},
        {{{Seg(u"\u00e0\u00e9\u00ee\u00f4\u00f9\u00e7\u0153\u20ac\u2019\u00ab\u00bb")}}},
        {{{Seg(u"\u03a9\u4e2d\u0416 \U0001F600 \u2603")}}},
        {{{Seg(u"{ } \\ \t fin")}}, {{Seg(u"ligne\u2028coupée")}}},
        {{{Seg(u"un")}}, {}, {{Seg(u"trois", Gras())}}},
        {{{Seg(u" espace devant", Gras()), Seg(u"12 chiffres", Style("", 24))}}},
    };
    for (size_t i = 0; i < cas.size(); ++i) {
        const std::string rtf = EcrireRtf(cas[i]);
        EXPECT_EQ(LireRtf(rtf), cas[i]) << "cas " << i << " : " << rtf;
        // The RTF is plain ASCII: every other letter is escaped.
        for (const char c : rtf) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << "cas " << i;
        // A document always holds a block: one empty paragraph is an empty document.
        if (cas[i] == TTexteRtf{TParagrapheRtf{}}) continue;
        QTextDocument document;
        ChargerRtf(document, rtf);
        EXPECT_EQ(RtfDeDocument(document), rtf) << "cas " << i;
    }
}

TEST(TexteRtf, LitLesFormesDesAutresEditeurs) {
    // Font and style tables, \* destinations, \plain, \b0, \ulnone, \uc2 with two fallback
    // bytes, an escaped hex in upper case, a paragraph left open.
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Tahoma;}}{\\*\\generator Essai;}"
        "{\\stylesheet{\\s0 Normal;}}{\\colortbl;\\red255\\green0\\blue0;}\r\n"
        "\\pard\\plain \\b Gras\\b0  puis \\ul sous\\ulnone  \\cf1 rouge\\cf0  \\'C9t\\'e9 "
        "{\\uc2\\u8364\\'80\\'80} fin\\par\r\nderni\\'e8re}";
    const TTexteRtf attendu = {
        {{Seg(u"Gras", Gras()), Seg(u" puis "), Seg(u"sous", Style("u")), Seg(u" "),
          Seg(u"rouge", Style("", 0, 0xFF0000)), Seg(u" \u00c9t\u00e9 \u20ac fin")}},
        {{Seg(u"derni\u00e8re")}},
    };
    EXPECT_EQ(LireRtf(rtf), attendu);
}

// A control word's parameter is read whole, so that what was read writes and reads back the
// same: cut at nine digits, the tenth stayed as text and grew at each save. Beyond 32 bits, refused.
TEST(TexteRtf, UnParametreLongEstLuEntier) {
    const struct {
        const char* Rtf;
        TTexteRtf Texte;
    } cas[] = {
        {"{\\rtf1 {\\fs1234567890 x}}", {{{Seg(u"x", Style("", 1234567890))}}}},
        {"{\\rtf1 {\\fs2147483647 x}}", {{{Seg(u"x", Style("", 2147483647))}}}},
        {"{\\rtf1 {\\fs-2147483648 x}y}", {{{Seg(u"xy")}}}},
        {"{\\rtf1 {\\fs0000000000024 x}}", {{{Seg(u"x", Style("", 24))}}}},
        {"{\\rtf1 \\u0000000000233? \\u-4063?}", {{{Seg(u"\u00e9 \uf021")}}}},
        {"{\\rtf1 \\uc0000000001\\u233? x}", {{{Seg(u"\u00e9 x")}}}},
        {"{\\rtf1 \\b-x}", {{{Seg(u"-x", Gras())}}}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Rtf);
        const TTexteRtf lu = LireRtf(k.Rtf);
        EXPECT_EQ(lu, k.Texte);
        EXPECT_EQ(LireRtf(EcrireRtf(lu)), lu);
    }
    for (const char* rtf : {"{\\rtf1 {\\fs2147483648 x}}", "{\\rtf1 \\u-2147483649?}",
                            "{\\rtf1 \\fs99999999999999999999999999999999 x}"})
        EXPECT_THROW(LireRtf(rtf), ERtfInvalide) << rtf;
}

// U+FEFF (and U+FFFE) at a segment's start are letters of the text: the document keeps them
// (Qt's UTF-16 conversion would take them for a byte-order mark, drop the one and swap the
// units after the other).
TEST(TexteRtf, LeDocumentGardeUnU_FEFFEnTete) {
    const TTexteRtf texte = {{{Seg(u"\ufeffmémo")}}, {{Seg(u"a"), Seg(u"\ufeffgras", Gras()), Seg(u"\ufffez")}}};
    const std::string rtf = EcrireRtf(texte);
    ASSERT_EQ(LireRtf(rtf), texte);
    QTextDocument document;
    ChargerRtf(document, rtf);
    EXPECT_EQ(TexteDeDocument(document), texte);
    EXPECT_EQ(RtfDeDocument(document), rtf);
}

TEST(TexteRtf, RefuseCeQuiNEstPasDuRtf) {
    for (const std::string& rtf : {std::string("texte"), std::string("{\\rtf1 ouvert"), std::string("{\\rtf1 a}}"),
                                   std::string("{\\rtf1 \\'zz}"), std::string("{\\rtf1 \\'4")})
        EXPECT_THROW(LireRtf(rtf), ERtfInvalide) << rtf;
}

TEST(TexteRtf, PageDeCode) {
    EXPECT_EQ(OctetCp1252(u'\u20ac'), uint8_t(0x80));
    EXPECT_EQ(OctetCp1252(u'\u00ff'), uint8_t(0xFF));
    EXPECT_EQ(OctetCp1252(u'\u0081'), std::nullopt);
    EXPECT_EQ(OctetCp1252(u'\u03a9'), std::nullopt);
    EXPECT_EQ(CaractereCp1252(0x9C), u'\u0153');
    EXPECT_EQ(CaractereCp1252(0x81), u'\uFFFD');
}

} // namespace
