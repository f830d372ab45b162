#include "foundation/text/SautsDeLigne.h"

#include <gtest/gtest.h>

namespace {

TEST(SautsDeLigne, EveryBreakTakesTheStyle) {
    const String melange = u"a\rb\nc\r\nd\n\re";
    EXPECT_EQ(AjusterSautsDeLigne(melange, SDL_CRLF), u"a\r\nb\r\nc\r\nd\r\n\r\ne");
    EXPECT_EQ(AjusterSautsDeLigne(melange, SDL_LF), u"a\nb\nc\nd\n\ne");
    EXPECT_EQ(AjusterSautsDeLigneParDefaut(u"x\ny\r"), u"x\r\ny\r\n");
    EXPECT_EQ(AjusterSautsDeLigne(u"rien", SDL_LF), u"rien");
}

TEST(SautsDeLigne, HtmlBreaksPrecedeEachCrLf) {
    EXPECT_EQ(SautsDeLigneEnHtml(u"a\r\nb\nc\r\n"), u"a<br>\r\nb\nc<br>\r\n");
}

TEST(SautsDeLigne, WrappingCutsAfterTheLastSpaceOrHard) {
    const struct {
        const char16_t* texte;
        int32_t largeur;
        const char16_t* attendu;
    } cas[] = {
        {u"abc def ghi", 5, u"abc \r\ndef \r\nghi"},
        {u"abcdefghij", 4, u"abcd\r\nefgh\r\nij"},
        {u"abc def", 7, u"abc def"},
        {u"abc def", 3, u"abc\r\n \r\ndef"}, // the space is beyond the width: hard cut
        {u"abc\r\nlong text", 4, u"abc\r\nlong\r\n \r\ntext"},
        {u"ab cd\r\nef gh", 3, u"ab \r\ncd\r\nef \r\ngh"},
        {u"abc", 0, u"abc"},
        {u"", 2, u""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        EXPECT_EQ(CouperLignes(c.texte, u"\r\n", c.largeur), c.attendu);
    }
    EXPECT_EQ(CouperLignesSelonStyle(u"abc def ghi", 5, SDL_LF), u"abc \ndef \nghi");
    EXPECT_EQ(CouperLignesParDefaut(u"abc def ghi", 5), u"abc \r\ndef \r\nghi");
}

TEST(SautsDeLigne, WrappingALongTextDoesNotExhaustTheStack) {
    const String texte(1000000, u'x');
    const String r = CouperLignes(texte, u"\n", 1);
    EXPECT_EQ(r.size(), 1999999u);
}

} // namespace
