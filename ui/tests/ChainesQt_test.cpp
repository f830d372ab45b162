// The crossing between the program's strings and Qt's keeps every unit: a null unit inside, a
// pair of surrogates, spaces and line breaks at either end, a leading U+FEFF or U+FFFE.

#include "ui/controls/ChainesQt.h"

#include <gtest/gtest.h>

namespace {

TEST(ChainesQt, EveryUnitCrossesBothWays) {
    // A leading U+FEFF or U+FFFE is a letter, not a byte-order mark to drop or obey.
    const String cas[] = {String(), String(u"a\0b", 3), u"\U0001F600 \u00e9t\u00e9", u"  deux lignes\r\n ",
                          String(u"\0", 1), u"\ufeffmarque", u"\ufffeinverse"};
    for (const String& s : cas) {
        const QString q = QTexte(s);
        ASSERT_EQ(size_t(q.size()), s.size());
        for (size_t i = 0; i < s.size(); ++i) EXPECT_EQ(q[qsizetype(i)].unicode(), s[i]);
        EXPECT_EQ(STexte(q), s);
    }
}

TEST(ChainesQt, ALiteralEndsAtItsNullAndANullPointerGivesTheNullString) {
    EXPECT_EQ(QTexte(u"\u00e9t\u00e9"), QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(QTexte(u"\ufffeab").size(), 3);
    EXPECT_TRUE(QTexte(static_cast<const char16_t*>(nullptr)).isNull());
    EXPECT_TRUE(STexte(QString()).empty());
}

} // namespace
