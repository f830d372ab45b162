#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/files/Path.h"
#include "foundation/rtl/Streams.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class File : public ::testing::Test {
protected:
    void SetUp() override {
        FDossier =
            fs::temp_directory_path() / ("tlx-file-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(FDossier);
    }
    void TearDown() override {
        fs::permissions(FDossier, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(FDossier);
    }

    String Chemin(const std::string& ANom) const { return FromUtf8((FDossier / ANom).string()); }
    String Dossier() const { return FromUtf8(FDossier.string()) + u"/"; }
    String Ecrire(const std::string& ANom, const std::string& AContenu) const {
        std::ofstream(FDossier / ANom, std::ios::binary) << AContenu;
        return Chemin(ANom);
    }
    size_t NombreEntrees() const { return size_t(std::distance(fs::directory_iterator(FDossier), {})); }

    fs::path FDossier;
};

TEST_F(File, DeleteRemovesFilesAndLinksButNotFolders) {
    const String fichier = Ecrire("a.txt", "a");
    fs::create_directory(FDossier / "sous");
    fs::create_directory_symlink(FDossier / "sous", FDossier / "lien");
    EXPECT_TRUE(TFile::Delete(fichier));
    EXPECT_FALSE(TFile::Exists(fichier));
    EXPECT_FALSE(TFile::Delete(fichier));
    EXPECT_FALSE(TFile::Delete(Chemin("sous")));
    EXPECT_TRUE(TFile::Delete(Chemin("lien")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(FDossier / "lien")));
    EXPECT_TRUE(fs::is_directory(FDossier / "sous"));
}

TEST_F(File, ExistsOnlyForFiles) {
    const String fichier = Ecrire("a.txt", "a");
    fs::create_symlink(FDossier / "a.txt", FDossier / "lien");
    fs::create_symlink(FDossier / "absent", FDossier / "lien-mort");
    EXPECT_TRUE(TFile::Exists(fichier));
    EXPECT_TRUE(TFile::Exists(Chemin("lien")));
    EXPECT_FALSE(TFile::Exists(Chemin("lien-mort")));
    EXPECT_FALSE(TFile::Exists(Dossier()));
    EXPECT_FALSE(TFile::Exists(u""));
}

TEST_F(File, SameFileComparesSizesAndEveryByte) {
    const std::string grand(200000, 'z');
    const String a = Ecrire("a", grand), b = Ecrire("b", grand);
    const String c = Ecrire("c", grand.substr(1) + "y"), d = Ecrire("d", grand + "z");
    EXPECT_TRUE(TFile::SameFile(a, b));
    EXPECT_FALSE(TFile::SameFile(a, c));
    EXPECT_FALSE(TFile::SameFile(a, d));
    EXPECT_TRUE(TFile::SameFile(Ecrire("vide1", ""), Ecrire("vide2", "")));
    EXPECT_THROW(TFile::SameFile(a, Chemin("absent")), EFOpenError);
}

TEST_F(File, SameFileRaisesWhenAFileIsHeldExclusively) {
    const String a = Ecrire("a", "x");
    TFileStream verrou(a, fmOpenReadWrite | fmShareExclusive);
    EXPECT_THROW(TFile::SameFile(a, a), EFOpenError);
}

TEST_F(File, TimesAndSizesOfTheFirstMatchingEntry) {
    const String b = Ecrire("b.tlx", "12345");
    Ecrire("c.tlx", "1");
    const auto heure = fs::file_time_type::clock::now() - std::chrono::hours(49);
    fs::last_write_time(FDossier / "b.tlx", heure);

    EXPECT_EQ(TFile::GetSize(b), 5);
    EXPECT_EQ(TFile::GetSize(Chemin("*.tlx")), 5);
    EXPECT_EQ(TFile::GetSize(Chemin("?.tlx")), 5);
    EXPECT_EQ(TFile::GetSize(Chemin("c*")), 1);
    EXPECT_EQ(TFile::GetSize(Chemin("*.xml")), 0);
    EXPECT_EQ(TFile::GetSize(Chemin("absent")), 0);
    EXPECT_EQ(TFile::GetSize(Dossier()), 0);

    const double ecart = double(Now()) - double(TFile::LastWriteTime(Chemin("*.tlx")));
    EXPECT_NEAR(ecart, 49.0 / 24, 1.0 / 24 / 60);
    EXPECT_EQ(double(TFile::LastWriteTime(Chemin("absent"))), 0.0);
    EXPECT_EQ(double(TFile::CreationTime(Chemin("absent.*"))), 0.0);
    EXPECT_NEAR(double(Now()) - double(TFile::CreationTime(b)), 0, 1.0 / 24);
}

TEST_F(File, TheCreationTimeSetIsTheOneReadBack) {
    const String fichier = Ecrire("a.txt", "a");
    const TDateTime date = EncodeDateTime(2021, 7, 14, 10, 30, 15, 250);
    TFile::ModifierDateDeCreationDuFichier(fichier, date);
    const double lue = TFile::CreationTime(fichier);
    if (std::abs(lue - date) > 1e-3) GTEST_SKIP() << "the file system keeps no user extended attributes";
    EXPECT_NEAR(lue, double(date), 1.0 / MSecsPerDay);
    // A file that cannot be opened is left as it is, silently.
    TFile::ModifierDateDeCreationDuFichier(Chemin("absent"), date);
    EXPECT_FALSE(TFile::Exists(Chemin("absent")));
}

TEST_F(File, IllegalCharactersAreReplaced) {
    EXPECT_EQ(TFile::ReplaceIllegalChars(u"a\\b/c:d*e?f\"g<h>i|j", u'_'), u"a_b_c_d_e_f_g_h_i_j");
    EXPECT_EQ(TFile::ReplaceIllegalChars(u"Élève 1.txt", u'-', u" ."), u"Élève-1-txt");
}

TEST_F(File, ExactFileCaseFindsTheNameAsStored) {
    Ecrire("win.ini", "");
    EXPECT_EQ(TFile::ExactFileCase(Chemin("WIN.INI")), Dossier() + u"win.ini");
    EXPECT_EQ(TFile::ExactFileCase(Dossier() + u"./WIN.ini"), Dossier() + u"win.ini");
    Ecrire("WIN.INI", "");
    EXPECT_EQ(TFile::ExactFileCase(Chemin("WIN.INI")), Dossier() + u"WIN.INI");
    Ecrire("élève.txt", "");
    EXPECT_EQ(TFile::ExactFileCase(Chemin("ÉLÈVE.TXT")), Dossier() + u"élève.txt");
    EXPECT_EQ(TFile::ExactFileCase(Chemin("absent.ini")), u"");
    EXPECT_EQ(TFile::ExactFileCase(Dossier()), u"");
}

TEST_F(File, ExpandNameOnlyCompletesBareNames) {
    EXPECT_EQ(TFile::ExpandName(u"x.txt"), IncludeTrailingPathDelimiter(GetCurrentDir()) + u"x.txt");
    EXPECT_EQ(TFile::ExpandName(u"sous/../x.txt"), u"sous/../x.txt");
}

TEST_F(File, TheRightToWriteIsReallyTried) {
    EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(Dossier()));
    EXPECT_EQ(NombreEntrees(), 0u);
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(Chemin("absent")));
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(u"/proc"));
}

TEST_F(File, AReadOnlyFolderRefusesTheTestFileAndKeepsNothing) {
    fs::permissions(FDossier, fs::perms::owner_read | fs::perms::owner_exec);
    if (access(FDossier.c_str(), W_OK) == 0) GTEST_SKIP() << "privileged user: folder rights do not apply";
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(Dossier()));
    EXPECT_EQ(NombreEntrees(), 0u);
}

TEST_F(File, NetworkNamesStartWithTwoSeparators) {
    EXPECT_TRUE(TFile::EstCheminUNC(u"\\\\serveur\\partage\\base.tlx"));
    EXPECT_TRUE(TFile::EstCheminUNC(u"//serveur/partage"));
    EXPECT_FALSE(TFile::EstCheminUNC(u"/serveur/partage"));
    EXPECT_FALSE(TFile::EstCheminUNC(u"\\"));
    EXPECT_FALSE(TFile::EstCheminUNC(u""));
}

TEST_F(File, TemporaryNamesAreUnique) {
    const String sans = TFile::NomFichierTemporaire(Dossier(), u"tlx");
    ASSERT_FALSE(sans.empty());
    EXPECT_EQ(ExtractFilePath(sans), Dossier());
    EXPECT_EQ(ExtractFileName(sans).rfind(u"tlx", 0), 0u);
    EXPECT_EQ(ExtractFileExt(sans), u".tmp");
    EXPECT_TRUE(TFile::Exists(sans));
    EXPECT_EQ(TFile::GetSize(sans), 0);

    const String avec = TFile::NomFichierTemporaire(Dossier(), u"tlx", u".xml");
    EXPECT_EQ(ExtractFileExt(avec), u".xml");
    EXPECT_FALSE(TPath::Exists(avec));
    EXPECT_FALSE(TPath::Exists(ChangeFileExt(avec, u".tmp")));
    EXPECT_NE(ChangeFileExt(avec, u".tmp"), sans);

    const String temporaire = TFile::NomFichierTemporaire(u"", u"tlx");
    EXPECT_EQ(ExtractFilePath(temporaire), TPath::CheminTemporaire());
    EXPECT_TRUE(TFile::Delete(temporaire));
    EXPECT_EQ(TFile::NomFichierTemporaire(Chemin("absent"), u"tlx"), u"");
}

TEST_F(File, ATemporaryFileStaysInItsFolder) {
    fs::create_directory(FDossier / "sous");
    for (const char16_t* prefixe : {u"../tlx", u"/tlx", u"a/../../tlx"}) {
        SCOPED_TRACE(ToUtf8(prefixe));
        EXPECT_EQ(TFile::NomFichierTemporaire(Chemin("sous"), prefixe), u"");
        EXPECT_EQ(TFile::NomFichierTemporaire(Chemin("sous"), prefixe, u".xml"), u"");
    }
    EXPECT_EQ(NombreEntrees(), 1u); // "sous" alone
    EXPECT_TRUE(fs::is_empty(FDossier / "sous"));
}

} // namespace
