// The one path rule of external files: hostile names and labels are refused, and a name that
// passes stays inside its root, also through a link planted in the root.

#include "foundation/rtl/String.h"
#include "tables/establishment/CheminFichierExterne.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

TEST(CheminFichierExterne, HostileNamesAreRefused) {
    const String nul(u"a\0b", 3);
    const struct {
        String Nom;
        bool Sur;
    } cas[] = {
        {u"a.txt", true},          {u"dossier/a.txt", true}, {u"dossier\\a.txt", true}, {u"a..b.txt", true},
        {u"../x", false},          {u"/etc/passwd", false},  {u"a/../../b", false},     {u"..", false},
        {u"\\x", false},           {u"c:x", false},          {u"c:\\x", false},         {u"\\\\serveur\\x", false},
        {u"a//b", false},          {u"a/", false},           {u"", false},              {nul, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(NomRelatifFichierExterneSur(c.Nom), c.Sur) << ToUtf8(c.Nom);
        EXPECT_EQ(CheminFichierExterneDansRacine(u"/racine", c.Nom).empty(), !c.Sur) << ToUtf8(c.Nom);
    }
    EXPECT_EQ(NomRelatifFichierExterneNormalise(u"dossier\\a.txt"), u"dossier/a.txt");
    EXPECT_EQ(CheminFichierExterneDansRacine(u"/racine/", u"d\\a.txt"), u"/racine/d/a.txt");
    // An unknown kind has no root.
    EXPECT_EQ(CheminFichierExterneDansRacine(u"", u"a.txt"), u"");
}

// Two spellings of one file have one normal form, so that the file table's key and the purge see
// one file; two files never share one.
TEST(CheminFichierExterne, OneFileHasOneNormalForm) {
    const struct {
        String Nom, Normal;
    } formes[] = {
        {u"./a.txt", u"a.txt"},          {u"d/./a.txt", u"d/a.txt"}, {u".\\d\\a.txt", u"d/a.txt"},
        {u"d/a.txt/.", u"d/a.txt"},      {u"./.", u""},              {u".", u""},
        {u"./", u""},                    {u"d//a.txt", u""},         {u".a/..b", u".a/..b"},
    };
    for (const auto& f : formes) EXPECT_EQ(NomRelatifFichierExterneNormalise(f.Nom), f.Normal) << ToUtf8(f.Nom);
    EXPECT_TRUE(NomsRelatifsFichierExterneIdentiques(u"Courriers\\Retard.pdf", u"./courriers/retard.pdf"));
    EXPECT_FALSE(NomsRelatifsFichierExterneIdentiques(u"Courriers/Retard.pdf", u"Courriers/Retard 2.pdf"));
    EXPECT_FALSE(NomsRelatifsFichierExterneIdentiques(u"a/b.pdf", u"a\\c/b.pdf"));
    EXPECT_FALSE(NomsRelatifsFichierExterneIdentiques(u"..", u".."));
}

TEST(CheminFichierExterne, LabelsThatWouldLeaveTheirFolderAreRefused) {
    EXPECT_EQ(NomRelatifDepuisLibelle(u"Import du 3 mai", u".xml"), u"Import du 3 mai.xml");
    for (const String& libelle : {String(u"a/b"), String(u"..\\x"), String(u"/etc/passwd"), String(u".."),
                                  String(u"."), String(u""), String(u"c:x"), String(u"a\0b", 3)})
        EXPECT_EQ(NomRelatifDepuisLibelle(libelle, u".xml"), u"") << ToUtf8(libelle);
}

TEST(CheminFichierExterne, ALinkInTheRootLeadingOutsideIsRefused) {
    namespace fs = std::filesystem;
    const fs::path dossier = fs::temp_directory_path() / ("tlx-chemins-" + std::to_string(::getpid()));
    fs::create_directories(dossier / "racine");
    fs::create_directories(dossier / "dehors");
    fs::create_symlink(dossier / "dehors", dossier / "racine" / "lien");
    const String racine = FromUtf8((dossier / "racine").string());
    EXPECT_EQ(CheminFichierExterneDansRacine(racine, u"lien/a.txt"), u"");
    EXPECT_NE(CheminFichierExterneDansRacine(racine, u"vrai/a.txt"), u"");
    fs::remove_all(dossier);
}
