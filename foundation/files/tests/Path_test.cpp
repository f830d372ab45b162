#include "foundation/files/NomsFichiers.h"
#include "foundation/files/Path.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(Path, MakeJoinsWithOneSeparatorUnlessTheNameHasADriveOfItsOwn) {
    EXPECT_EQ(TPath::Make(u"/data", u"x.txt"), u"/data/x.txt");
    EXPECT_EQ(TPath::Make(u"/data/", u"x.txt"), u"/data/x.txt");
    EXPECT_EQ(TPath::Make(u"/data", u"/mnt/y.txt"), u"/mnt/y.txt");
    EXPECT_EQ(TPath::Make(u"", u"x.txt"), u"x.txt");
    EXPECT_EQ(TPath::Make(u"sous", u"../x.txt", true),
              IncludeTrailingPathDelimiter(GetCurrentDir()) + u"x.txt");
}

TEST(Path, ExistsForFilesAndFolders) {
    EXPECT_TRUE(TPath::Exists(u"/"));
    EXPECT_TRUE(TPath::Exists(u"/proc/self/status"));
    EXPECT_FALSE(TPath::Exists(u"/n'existe/pas"));
    EXPECT_FALSE(TPath::Exists(u""));
}

TEST(Path, Correspondence) {
    const struct {
        const char16_t *a, *b;
        bool attendu;
    } cas[] = {
        {u"/A/*.tlx", u"/a/file.tlx", true},
        {u"/A/*.tlx", u"/a/file.txt", false},
        {u"/A/*.tlx", u"/b/file.tlx", false},
        {u"abc", u"abd", false},
        {u"abc", u"abcd", true}, // a beginning corresponds
        {u"ABC", u"abc", true},
        {u"a?c", u"abc", true},
        {u"*", u"n'importe", true},
        {u"d*n", u"début et fin", true},
        {u"d*n", u"début et fil", false},
        {u"sous/*.tlx", u"base.tlx", true}, // one has no folder: names alone
        {u"", u"abc", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(String(c.a) + u" ~ " + c.b));
        EXPECT_EQ(TPath::Correspondent(c.a, c.b), c.attendu);
        EXPECT_EQ(TPath::Correspondent(c.b, c.a), c.attendu);
    }
}

TEST(Path, EnvironmentVariablesAreSubstituted) {
    setenv("TLX_ESSAI", "/srv/tlx", 1);
    unsetenv("TLX_ABSENTE");
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"%TLX_ESSAI%/bases"), u"/srv/tlx/bases");
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"%TLX_ABSENTE%/x"), u"%TLX_ABSENTE%/x");
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"100% de %TLX_ESSAI%"), u"100% de /srv/tlx");
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"%%TLX_ESSAI%"), u"%/srv/tlx");
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"50%"), u"50%");
    unsetenv("TLX_ESSAI");
}

TEST(Path, TheTemporaryFolderEndsWithASeparator) {
    const String dossier = TPath::CheminTemporaire();
    ASSERT_FALSE(dossier.empty());
    EXPECT_EQ(dossier.back(), u'/');
    EXPECT_TRUE(TPath::Exists(dossier));
}

} // namespace
