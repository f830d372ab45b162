#include "foundation/rtl/Encoding.h"
#include "foundation/text/EntitesHtml.h"

#include <gtest/gtest.h>

namespace {

TEST(EntitesHtml, NamesEveryHtmlEntityBothWays) {
    const TEntitesHtml& html = EntitesHtml();
    EXPECT_EQ(&html, &EntitesHtml());
    int32_t nommes = 0;
    for (uint32_t c = 0; c <= 0xFFFF; ++c) {
        const String entite = html.EntiteDuCaractere(char16_t(c));
        if (entite.starts_with(u"&#")) continue;
        ++nommes;
        uint32_t code = 0;
        ASSERT_TRUE(html.ChercherCodeEntite(entite, code)) << c;
        EXPECT_EQ(code, c);
    }
    EXPECT_EQ(nommes, 252); // the four of markup and the 248 of HTML
}

TEST(EntitesHtml, TextsOfEachSet) {
    const struct {
        uint32_t Code;
        const char16_t* Entite;
    } cas[] = {{34, u"&quot;"},      {38, u"&amp;"},     {160, u"&nbsp;"},  {233, u"&eacute;"},
               {255, u"&yuml;"},     {338, u"&OElig;"},  {402, u"&fnof;"},  {937, u"&Omega;"},
               {977, u"&thetasym;"}, {8211, u"&ndash;"}, {8364, u"&euro;"}, {8730, u"&radic;"},
               {9830, u"&diams;"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(EntitesHtml().EntiteDuCaractere(char16_t(c.Code)), c.Entite);
    }
    EXPECT_EQ(EntitesHtml().EntiteDuCaractere(39), u"&#39;"); // &apos; is XML's, not HTML 4's
}

TEST(EntitesHtml, DecodesAndNamesPageText) {
    EXPECT_EQ(DecoderEntites(u"caf&eacute; &lt;10&nbsp;&euro;&gt;", EntitesHtml(), false),
              u"café <10\u00A0€>");
    EXPECT_EQ(EntitesHtml().RemplacerCodesEntitesParNoms(u"&#8364;&#160;&#65;"), u"&euro;&nbsp;&#65;");
    // What the page's encoding cannot carry becomes an entity; "&" and what it carries stay.
    EXPECT_EQ(RemplacerParEntitesHtml(u"é & Ω 中", *TEncoding::ASCII()), u"&eacute; & &Omega; &#20013;");
    EXPECT_EQ(RemplacerParEntitesHtml(u"é€", *TEncoding::Default()), u"é€");
    EXPECT_EQ(&GetEntitesHtml(), &EntitesHtml());
}

} // namespace
