#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/text/EntitesSgml.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

String MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return u"(aucune erreur)";
}

TEST(EntitesSgml, TablesNameTheirCharactersAndReferenceTheOthers) {
    const TEntitesSgml sgml;
    const TEntitesXml xml;
    EXPECT_EQ(xml.EntiteDuCaractere(233), u"&#233;");
    EXPECT_EQ(xml.EntiteDuCaractere(39), u"&apos;");
    EXPECT_EQ(sgml.EntiteDuCaractere(39), u"&#39;");
    EXPECT_EQ(sgml.EntiteDuCaractere(u'&'), u"&amp;");
    uint32_t code = 0;
    EXPECT_TRUE(xml.ChercherCodeEntite(u"&gt;", code));
    EXPECT_EQ(code, 62u);
    EXPECT_FALSE(xml.ChercherCodeEntite(u"gt", code));
}

TEST(EntitesSgml, SetValKeepsBothDirectionsInStep) {
    TEntitesSgml table;
    table.SetVal(60, u"&inf;"); // a new name for "<"
    uint32_t code = 0;
    EXPECT_FALSE(table.ChercherCodeEntite(u"&lt;", code));
    EXPECT_EQ(table.EntiteDuCaractere(60), u"&inf;");
    table.SetVal(233, u"&inf;"); // the name moves to another character
    EXPECT_EQ(table.EntiteDuCaractere(60), u"&#60;");
    EXPECT_TRUE(table.ChercherCodeEntite(u"&inf;", code));
    EXPECT_EQ(code, 233u);
}

TEST(EntitesSgml, NamesBecomeCodeReferencesAndBack) {
    const TEntitesXml xml;
    EXPECT_EQ(xml.RemplacerNomsEntitesParCodes(u"a &amp; b &#233; c"), u"a &#38; b &#233; c");
    EXPECT_EQ(xml.RemplacerNomsEntitesParCodes(u"&lt;x&gt;"), u"&#60;x&#62;");
    EXPECT_EQ(xml.RemplacerNomsEntitesParCodes(u"sans entité"), u"sans entité");
    EXPECT_EQ(xml.RemplacerCodesEntitesParNoms(u"a &#38; b &#233; &#x27;"), u"a &amp; b &#233; &apos;");
}

TEST(EntitesSgml, MalformedEntitiesRaiseConversionErrors) {
    const TEntitesXml xml;
    EXPECT_EQ(MessageDe([&] { xml.RemplacerNomsEntitesParCodes(u"x & y"); }),
              u"Une entité n'est pas terminée dans la chaîne 'x & y' à la position 3");
    EXPECT_EQ(MessageDe([&] { xml.RemplacerNomsEntitesParCodes(u"a &nbsp; b"); }),
              u"L'entité '&nbsp;' est inconnue");
    EXPECT_EQ(MessageDe([&] { xml.RemplacerNomsEntitesParCodes(u"a&#70000;"); }),
              u"L'entité '&#70000;' est invalide, chaîne 'a&#70000;', position 2");
    for (const char16_t* invalide : {u"&#;", u"&#-5;", u"&#12a;", u"&#x;", u"&#x-1;"}) {
        SCOPED_TRACE(ToUtf8(invalide));
        EXPECT_THROW(xml.RemplacerNomsEntitesParCodes(invalide), EConvertError);
        EXPECT_THROW(xml.RemplacerCodesEntitesParNoms(invalide), EConvertError);
    }
    EXPECT_THROW(xml.RemplacerCodesEntitesParNoms(u"a &#38 b"), EConvertError);
}

TEST(EntitesSgml, DecodingKeepsAsciiReferencesOnlyWhenAsked) {
    const TEntitesXml xml;
    EXPECT_EQ(DecoderEntites(u"&lt;&#233;", xml, true), u"&lt;é");
    EXPECT_EQ(DecoderEntites(u"&lt;&#233;", xml, false), u"<é");
    EXPECT_EQ(DecoderEntites(u"&#38;&#65;", xml, true), u"&amp;&#65;");
    EXPECT_EQ(DecoderEntites(u"&#38;&#65;", xml, false), u"&A");
    EXPECT_EQ(DecoderEntites(u"&#xE9;t&#XE9;", xml, false), u"été");
    EXPECT_EQ(DecoderEntites(u"", xml, false), u"");
    EXPECT_THROW(DecoderEntites(u"a & b", xml, false), EConvertError);
}

TEST(EntitesSgml, XmlEscapingReplacesAmpersandsFirst) {
    EXPECT_EQ(EncoderEntitesXml(u"<a href=\"x\">&amp;</a>", false),
              u"&lt;a href=\"x\"&gt;&amp;amp;&lt;/a&gt;");
    EXPECT_EQ(EncoderEntitesXml(u"\"&\"", true), u"&quot;&amp;&quot;");
}

TEST(EntitesSgml, CharactersAnEncodingCannotHoldBecomeEntities) {
    const TEntitesXml xml;
    EXPECT_EQ(EncoderCaracteresNonRepresentables(u"été Œ ☺ & ☺", *TEncoding::ASCII(), xml),
              u"&#233;t&#233; &#338; &#9786; & &#9786;");
    EXPECT_EQ(EncoderCaracteresNonRepresentables(u"été Œ", *TEncoding::Default(), xml), u"été Œ");
    EXPECT_EQ(EncoderCaracteresNonRepresentables(u"Ωmega", *TEncoding::Default(), xml), u"&#937;mega");
    // Beyond U+FFFF: one reference per character, two characters sharing their first half
    // each their own; half a pair alone is no character.
    EXPECT_EQ(EncoderCaracteresNonRepresentables(u"\U0001F600 et \U0001D11E \U0001F601\U0001F600", *TEncoding::ASCII(), xml),
              u"&#128512; et &#119070; &#128513;&#128512;");
    EXPECT_EQ(EncoderCaracteresNonRepresentables(String(u"a") + char16_t(0xD83D) + u"b", *TEncoding::ASCII(), xml),
              u"a&#65533;b");
    EXPECT_EQ(EncoderCaracteresNonRepresentables(u"é\U0001F600", *TEncoding::Default(), xml), u"é&#128512;");
}

} // namespace
