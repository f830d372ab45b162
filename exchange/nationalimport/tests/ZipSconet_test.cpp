// A zipped national export: its one XML entry extracted under the fixed name into a new GUID
// folder of the private folder; hostile or oddly shaped archives refused with nothing written
// outside that folder, and no folder left behind.

#include "exchange/nationalimport/ZipSconet.h"
#include "exchange/nationalimport/tests/ExportsSconetEssai.h"
#include "storage/tests/ZipEssai.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
namespace ese = exports_sconet_essai;

class ZipSconet : public ::testing::Test {
protected:
    void SetUp() override { TLimitesZipSconet::DossierPrive = CheminDeSysteme(Prive.Chemin + "/prive"); }
    void TearDown() override {
        TLimitesZipSconet::DossierPrive.clear();
        TLimitesZipSconet::TailleMaximale = FTaille;
        TLimitesZipSconet::TauxMaximal = FTaux;
    }
    // Every path below the folder.
    static std::vector<std::string> Contenu(const std::string& ADossier) {
        std::vector<std::string> noms;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(ADossier, ec), fin; !ec && it != fin; it.increment(ec))
            noms.push_back(fs::relative(it->path(), ADossier).string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    ese::TDossierSconetEssai Dossier, Prive;
    const int64_t FTaille = TLimitesZipSconet::TailleMaximale;
    const int32_t FTaux = TLimitesZipSconet::TauxMaximal;
};

TEST_F(ZipSconet, AnArchiveOfOneXMLFileLeavesItUnderTheFixedNameInANewPrivateFolder) {
    const std::string texte = ese::TExportsSconetEssai().ElevesXML();
    const String zip = Dossier.Ecrire("Eleves.zip", zip_essai::Archive({zip_essai::Fichier("ElevesSansAdresses.XML", texte)}));
    String fichier, dossier, message;
    ASSERT_EQ(ExtraireZipSconet(zip, fichier, dossier, message), DZ_Extrait) << ToUtf8(message);
    const std::vector<std::string> contenu = Contenu(Prive.Chemin + "/prive");
    ASSERT_EQ(contenu.size(), 2u);
    EXPECT_EQ(fs::path(contenu[1]).filename().string(), "Sconet.xml");
    EXPECT_EQ(ExtractFilePath(fichier), IncludeTrailingPathDelimiter(dossier));
    EXPECT_EQ(ExtractFileName(dossier).size(), 38u) << "a GUID in its text form";
    std::ifstream f(CheminSysteme(fichier), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), texte);
    struct stat st {};
    ASSERT_EQ(::stat((Prive.Chemin + "/prive").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(CheminSysteme(dossier).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(CheminSysteme(fichier).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A second one goes to a folder of its own.
    String autreFichier, autreDossier;
    ASSERT_EQ(ExtraireZipSconet(zip, autreFichier, autreDossier, message), DZ_Extrait);
    EXPECT_NE(autreDossier, dossier);
}

// An export zipped again by hand: with the folder it lay in (its entry listed or not), its name
// in capitals, on a Mac.
TEST_F(ZipSconet, TheOneFileIsExtractedWhateverFoldersTheArchiveListsForIt) {
    const std::string texte = ese::TExportsSconetEssai().ElevesXML();
    const std::vector<zip_essai::TEntree> archives[] = {
        {zip_essai::Fichier("Export/", ""), zip_essai::Fichier("Export/ElevesSansAdresses.xml", texte)},
        {zip_essai::Fichier("2010/", ""), zip_essai::Fichier("2010/Export/", ""),
         zip_essai::Fichier("2010/Export/ELEVES.XML", texte)},
        {zip_essai::Fichier("Export/ElevesSansAdresses.xml", texte)},
        // Compressed on a Mac: the resource fork beside it.
        {zip_essai::Fichier("__MACOSX/", ""), zip_essai::Fichier("__MACOSX/._ElevesSansAdresses.xml", "Mac OS X"),
         zip_essai::Fichier("ElevesSansAdresses.xml", texte)},
    };
    for (const auto& entrees : archives) {
        SCOPED_TRACE(entrees.back().Nom);
        const String zip = Dossier.Ecrire("Eleves.zip", zip_essai::Archive(entrees));
        String fichier, dossier, message;
        ASSERT_EQ(ExtraireZipSconet(zip, fichier, dossier, message), DZ_Extrait) << ToUtf8(message);
        EXPECT_EQ(ExtractFileName(fichier), SNomFichierExtraitSconet);
        EXPECT_EQ(Contenu(CheminSysteme(dossier)), std::vector<std::string>{"Sconet.xml"});
        std::ifstream f(CheminSysteme(fichier), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), texte);
    }
}

TEST_F(ZipSconet, HostileOrOtherArchivesAreRefusedWithNothingWritten) {
    TLimitesZipSconet::TailleMaximale = 1 << 20;
    TLimitesZipSconet::TauxMaximal = 100;
    const std::string xml = "<?xml version=\"1.0\"?><BEE_ELEVES/>";
    struct Cas {
        const char* Nom;
        std::vector<zip_essai::TEntree> Entrees;
        TypeDecompressionSconet Attendu;
    };
    const Cas cas[] = {
        {"an entry climbing out", {zip_essai::Fichier("../Eleves.xml", xml)}, DZ_Corrompu},
        {"an absolute entry", {zip_essai::Fichier("/tmp/Eleves.xml", xml)}, DZ_Corrompu},
        {"an entry on a drive", {zip_essai::Fichier("C:Eleves.xml", xml)}, DZ_Corrompu},
        {"a link", {zip_essai::Fichier("Eleves.xml", "/etc/passwd", 0120777)}, DZ_Corrompu},
        {"two entries", {zip_essai::Fichier("a.xml", xml), zip_essai::Fichier("b.xml", xml)}, DZ_Ignore},
        {"an entry that is no XML file", {zip_essai::Fichier("Eleves.txt", xml)}, DZ_Ignore},
        {"a folder alone", {zip_essai::Fichier("Eleves.xml/", "")}, DZ_Ignore},
        {"two files under a folder",
         {zip_essai::Fichier("e/", ""), zip_essai::Fichier("e/a.xml", xml), zip_essai::Fichier("e/b.xml", xml)},
         DZ_Ignore},
        {"an entry announced past the size cap", {zip_essai::Zeros("Eleves.xml", 2)}, DZ_Corrompu},
        // Announced small, it inflates past what it announced and past the cap: stopped inflating.
        {"an entry inflating past the cap", {zip_essai::Zeros("Eleves.xml", 3, 4096)}, DZ_Corrompu},
    };
    for (const Cas& c : cas) {
        ese::TDossierSconetEssai source;
        const String zip = source.Ecrire("Eleves.zip", zip_essai::Archive(c.Entrees));
        String fichier, dossier, message;
        EXPECT_EQ(ExtraireZipSconet(zip, fichier, dossier, message), c.Attendu) << c.Nom;
        EXPECT_TRUE(fichier.empty() && dossier.empty()) << c.Nom;
        EXPECT_EQ(c.Attendu == DZ_Corrompu, !message.empty()) << c.Nom;
        EXPECT_TRUE(Contenu(Prive.Chemin + "/prive").empty()) << c.Nom << ": no folder left";
        EXPECT_EQ(Contenu(source.Chemin), std::vector<std::string>{"Eleves.zip"}) << c.Nom;
        EXPECT_FALSE(fs::exists("/tmp/Eleves.xml") && c.Entrees[0].Nom == "/tmp/Eleves.xml") << c.Nom;
    }
    // A ratio past the cap, below the size cap.
    TLimitesZipSconet::TailleMaximale = int64_t(64) << 20;
    const String zip = Dossier.Ecrire("Zeros.zip", zip_essai::Archive({zip_essai::Zeros("Eleves.xml", 2)}));
    String fichier, dossier, message;
    EXPECT_EQ(ExtraireZipSconet(zip, fichier, dossier, message), DZ_Corrompu);
    EXPECT_NE(message.find(u"taux de compression"), String::npos) << ToUtf8(message);
    EXPECT_TRUE(Contenu(Prive.Chemin + "/prive").empty());
}

TEST_F(ZipSconet, APrivateFolderThatIsALinkIsRefused) {
    fs::create_directory(Dossier.Chemin + "/ailleurs");
    fs::create_directory_symlink(Dossier.Chemin + "/ailleurs", Prive.Chemin + "/prive");
    const String zip = Dossier.Ecrire("Eleves.zip", zip_essai::Archive({zip_essai::Fichier("e.xml", "<A/>")}));
    String fichier, dossier, message;
    EXPECT_EQ(ExtraireZipSconet(zip, fichier, dossier, message), DZ_Corrompu);
    EXPECT_TRUE(Contenu(Dossier.Chemin + "/ailleurs").empty());
}

} // namespace
