#include "foundation/files/Directory.h"

#include "foundation/objects/Progression.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Directory : public ::testing::Test {
protected:
    void SetUp() override {
        FDossier = fs::temp_directory_path() / ("tlx-directory-" + std::to_string(getpid()));
        fs::remove_all(FDossier);
        fs::create_directories(FDossier);
    }
    void TearDown() override {
        std::error_code erreur;
        for (const auto& e : fs::recursive_directory_iterator(FDossier, erreur))
            fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add, erreur);
        fs::remove_all(FDossier);
    }

    String Chemin(const std::string& ANom = {}) const { return FromUtf8((FDossier / ANom).string()); }
    void Fichier(const std::string& ANom, const std::string& AContenu = "x") const {
        fs::create_directories((FDossier / ANom).parent_path());
        std::ofstream(FDossier / ANom) << AContenu;
    }
    std::string Contenu(const std::string& ANom) const {
        std::ifstream f(FDossier / ANom);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    fs::path FDossier;
};

// Held on the stack: references are not counted.
class TCompteur : public TObjetInterfacable, public virtual IProgression {
public:
    TCompteur() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IProgression>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Demarrer() override {}
    void Arreter() override {}
    void SetTitre(const String&) override {}
    void Avancer(int32_t APas) override { Pas += APas; }
    void SetMaximum(int32_t) override {}
    int Pas = 0;
};

TEST_F(Directory, ListingsSkipHiddenFoldersAndFollowTheMask) {
    Fichier("b.xml");
    Fichier("a.ZIP");
    Fichier("notes");
    Fichier("Archives/vieux.xml");
    Fichier(".cache/c.xml");
    const std::vector<String> tout = TDirectory::GetFiles(Chemin(), u"*.*", false);
    EXPECT_EQ(tout, (std::vector<String>{u"Archives", u"a.ZIP", u"b.xml", u"notes"}));
    EXPECT_EQ(TDirectory::GetFiles(Chemin(), u"*.*", true), (std::vector<String>{u"a.ZIP", u"b.xml", u"notes"}));
    EXPECT_EQ(TDirectory::GetFiles(Chemin(), u"*.zip", true), std::vector<String>{u"a.ZIP"});
    EXPECT_EQ(TDirectory::GetDirectories(Chemin()), std::vector<String>{u"Archives"});
    EXPECT_EQ(TDirectory::FilesCount(Chemin()), 3u);
    EXPECT_EQ(TDirectory::AllFilesCount(Chemin(), u"*.*", false), 3u);
    EXPECT_EQ(TDirectory::AllFilesCount(Chemin(), u"*.*", true), 4u) << "the hidden folder is not counted";
}

TEST_F(Directory, CreationCopyAndDeletion) {
    EXPECT_FALSE(TDirectory::CreateDirectory(u""));
    EXPECT_TRUE(TDirectory::CreateDirectory(Chemin("a/b/c")));
    EXPECT_TRUE(TDirectory::Exists(Chemin("a/b/c")));

    Fichier("source/un.txt", "neuf");
    Fichier("source/deux.txt", "neuf");
    Fichier("source/sous/trois.txt", "neuf");
    fs::create_directories(FDossier / "source/vide");
    Fichier("dest/un.txt", "ancien");
    TCompteur compteur;
    TDirectory::CopyDirectory(Chemin("source"), Chemin("dest"), false, &compteur);
    EXPECT_EQ(Contenu("dest/un.txt"), "ancien") << "an existing file is kept";
    EXPECT_EQ(Contenu("dest/deux.txt"), "neuf");
    EXPECT_EQ(Contenu("dest/sous/trois.txt"), "neuf");
    EXPECT_FALSE(fs::exists(FDossier / "dest/vide")) << "empty folders only when asked";
    EXPECT_EQ(compteur.Pas, 3);
    TDirectory::CopyDirectory(Chemin("source"), Chemin("dest"), true);
    EXPECT_TRUE(fs::is_directory(FDossier / "dest/vide"));

    // A link inside the folder goes as a link: what it points to is kept.
    Fichier("dehors/garde.txt");
    fs::create_directory_symlink(FDossier / "dehors", FDossier / "dest/lien");
    EXPECT_TRUE(TDirectory::DeleteContent(Chemin("dest"), u"*.txt"));
    EXPECT_EQ(TDirectory::GetFiles(Chemin("dest"), u"*.*", false), (std::vector<String>{u"lien", u"sous", u"vide"}));
    EXPECT_TRUE(TDirectory::Delete(Chemin("dest"), true));
    EXPECT_FALSE(fs::exists(FDossier / "dest"));
    EXPECT_TRUE(fs::exists(FDossier / "dehors/garde.txt"));
    EXPECT_FALSE(TDirectory::Delete(Chemin("absent"), false));
}

TEST_F(Directory, NamesAndReadOnlyFlags) {
    EXPECT_EQ(TDirectory::DeleteDirectoryUnauthorizedChar(u"2026/2027: A*B?\"<>|\\"), u"2026_2027_ A_B______");
    Fichier("r/a.tlx");
    Fichier("r/sous/b.tlx");
    Fichier("r/c.txt");
    EXPECT_TRUE(TDirectory::SetReadOnly(Chemin("r"), true, u"*.*"));
    for (const char* f : {"r/a.tlx", "r/sous/b.tlx", "r/c.txt"})
        EXPECT_EQ(fs::status(FDossier / f).permissions() & fs::perms::owner_write, fs::perms::none) << f;
    EXPECT_TRUE(TDirectory::SetReadOnly(Chemin("r"), false, u"*.tlx"));
    EXPECT_NE(fs::status(FDossier / "r/a.tlx").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(fs::status(FDossier / "r/c.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(fs::status(FDossier / "r/sous/b.tlx").permissions() & fs::perms::owner_write, fs::perms::none)
        << "a folder is entered only when its own name matches";
}

TEST_F(Directory, SpecialFolders) {
    EXPECT_FALSE(TDirectory::SpecialFolder(CSIDL_PERSONAL).empty());
    EXPECT_EQ(TDirectory::SpecialFolder(-1), u"");
}

} // namespace
