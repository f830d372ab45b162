#include "foundation/files/NomsFichiers.h"

#include <gtest/gtest.h>

namespace {

TEST(NomsFichiers, PartsOfAPath) {
    const struct {
        const char16_t *chemin, *dossier, *nom, *extension;
    } cas[] = {
        {u"/data/base.tlx", u"/data/", u"base.tlx", u".tlx"},
        {u"base.tar.gz", u"", u"base.tar.gz", u".gz"},
        {u"/data.d/base", u"/data.d/", u"base", u""},
        {u"/data/", u"/data/", u"", u""},
        {u"C:\\Data\\x.txt", u"", u"C:\\Data\\x.txt", u".txt"}, // backslashes are characters
        {u"", u"", u"", u""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.chemin));
        EXPECT_EQ(ExtractFilePath(c.chemin), c.dossier);
        EXPECT_EQ(ExtractFileName(c.chemin), c.nom);
        EXPECT_EQ(ExtractFileExt(c.chemin), c.extension);
    }
    EXPECT_EQ(ChangeFileExt(u"/a.b/c.tmp", u".xml"), u"/a.b/c.xml");
    EXPECT_EQ(ChangeFileExt(u"/a.b/c", u".xml"), u"/a.b/c.xml");
    EXPECT_EQ(IncludeTrailingPathDelimiter(u"/a"), u"/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter(u"/a/"), u"/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter(u""), u"");
}

TEST(NomsFichiers, ExpandingResolvesDotsAgainstTheCurrentDirectory) {
    EXPECT_EQ(ExpandFileName(u"/a/./b/../c//d"), u"/a/c/d");
    EXPECT_EQ(ExpandFileName(u"x/../y.txt"), IncludeTrailingPathDelimiter(GetCurrentDir()) + u"y.txt");
    EXPECT_EQ(ExpandFileName(u""), u"");
    EXPECT_EQ(ExpandFileName(u"/é"), u"/é");
}

TEST(NomsFichiers, ExpandingKeepsATrailingSeparatorOnlyWhereOneWasGiven) {
    const struct {
        const char16_t *chemin, *attendu;
    } cas[] = {
        {u"/a/b/..", u"/a"}, {u"/a/b/.", u"/a/b"}, {u"/a/b/../", u"/a/"},  {u"/a/b/", u"/a/b/"},
        {u"/..", u"/"},      {u"/.", u"/"},        {u"/a/./b/.", u"/a/b"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.chemin));
        EXPECT_EQ(ExpandFileName(c.chemin), c.attendu);
    }
    EXPECT_EQ(ExtractFileName(ExpandFileName(u"/srv/bases/.")), u"bases");
}

} // namespace
