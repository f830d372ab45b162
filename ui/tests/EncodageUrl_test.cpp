// Texts percent-encoded for a URL: exact encodings, with and without the % sign and as a segment.

#include "ui/texte/EncodageUrl.h"

#include <gtest/gtest.h>

namespace {

TEST(EncodageUrl, EncodagesExacts) {
    const struct {
        String Texte;
        uint32_t Flags;
        String Attendu;
    } cas[] = {
        {u"", EncodageUrlPourcent, u""},
        {u"aide/page.html", EncodageUrlPourcent, u"aide/page.html"},
        {u"Aide élève", EncodageUrlPourcent, u"Aide%20%C3%A9l%C3%A8ve"},
        {u"100%", EncodageUrlPourcent, u"100%25"},
        {u"100%", 0, u"100%"},
        {u"a\"b<c>d{e}f|g\\h^i`j[k]l", EncodageUrlPourcent, u"a%22b%3Cc%3Ed%7Be%7Df%7Cg%5Ch%5Ei%60j%5Bk%5Dl"},
        {u"~!*'();:@&=+$,-._", EncodageUrlPourcent, u"~!*'();:@&=+$,-._"},
        {u"tab\tfin\n\x7F", EncodageUrlPourcent, u"tab%09fin%0A%7F"},
        // Outside the BMP: the four bytes of the character.
        {u"\U0001F600", EncodageUrlPourcent, u"%F0%9F%98%80"},
        // The query and the fragment are left as they are...
        {u"a b?c d#e", EncodageUrlPourcent, u"a%20b?c d#e"},
        {u"x#y z", EncodageUrlPourcent, u"x#y z"},
        // ...unless the text is a single segment.
        {u"a b?c/d#e", EncodageUrlPourcent | EncodageUrlSegment, u"a%20b%3Fc%2Fd%23e"},
    };
    for (const auto& c : cas) EXPECT_EQ(EncoderUrlUtf8(c.Texte, c.Flags), c.Attendu) << ToUtf8(c.Texte);
    EXPECT_EQ(EncoderUrl(u"50% é"), u"50%25%20%C3%A9");
}

} // namespace
