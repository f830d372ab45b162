#include "data/persistence/CompresseurZip.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichiersAnnexes.h"
#include "data/persistence/tests/FichierNetBaseEssai.h"
#include "foundation/rtl/Streams.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>
#include <zip.h>

namespace fs = std::filesystem;

namespace {

TEST(NomsFichiersAnnexes, AreBuiltFromTheBaseFileName) {
    EXPECT_EQ(NomRepertoireAnnexe(u"/bases/ Lycee \t.tlx"), u"Lycee");
    EXPECT_EQ(NomRepertoireAnnexe(u"/bases.v2/Lycee"), u"Lycee");
    EXPECT_EQ(RepertoireAnnexe(u"/bases/Lycee.v2.tlx"), u"/bases/Lycee.v2");
    EXPECT_EQ(MasqueFichiersUtilisateurs(u"/bases/Lycee.tlx"), u"/bases/Lycee/UTILISATEURS/*.*");
    EXPECT_EQ(NomFichierUtilisateur(u"/bases/Lycee.tlx", 0x0A, 0x2Bc, 0xFF, u"util"),
              u"/bases/Lycee/UTILISATEURS/0A_000002BC_FF.util");
    EXPECT_EQ(NomFichierUtilisateur(u"/bases/Lycee.tlx", 1, 0xDEADBEEF, 0, u"imp"),
              u"/bases/Lycee/UTILISATEURS/01_DEADBEEF_00.imp");
    EXPECT_EQ(NomFichierParametresExportICal(u"/bases/Lycee.tlx", false),
              u"/bases/Lycee/ICAL/ExportAutoIcal.xml");

    const std::vector<String> extensions(ExtensionsFichiersAnnexes().begin(),
                                         ExtensionsFichiersAnnexes().end());
    EXPECT_EQ(extensions, (std::vector<String>{u".sem", u".bak", u".tmp", u".zip", u".sav", u".ivb", u".arch",
                                               u".cfg", u".sauv"}));
    EXPECT_TRUE(EstFichierZip(u"/a/Lycee.ZiP"));
    EXPECT_FALSE(EstFichierZip(u"/a/Lycee.zipx"));
    EXPECT_FALSE(EstFichierZip(u"/a/zip"));
}

class FichiersAnnexes : public ::testing::Test {
protected:
    void SetUp() override {
        FDossier = fs::temp_directory_path() / ("tlx_fichiersannexes_" + std::to_string(getpid()));
        fs::remove_all(FDossier);
        for (const char* nom : {"Lycee.tlx", "Lycee.bak", "Lycee.SAV", "Lycee.zip", "Lycee.ivb", "Autre.bak",
                                "Lycee/UTILISATEURS/01_0000002A_03.util"}) {
            fs::create_directories((FDossier / nom).parent_path());
            std::ofstream(FDossier / nom) << nom;
        }
        fs::create_directories(FDossier / "Lycee.d"); // a folder is never a companion file
    }
    void TearDown() override { fs::remove_all(FDossier); }

    String Chemin(const std::string& ANom) const { return FromUtf8((FDossier / ANom).string()); }
    std::string Lire(const std::string& ANom) const {
        std::ifstream f(FDossier / ANom, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    std::vector<String> Noms(const std::vector<std::string>& ANoms) const {
        std::vector<String> chemins;
        for (const auto& n : ANoms) chemins.push_back(Chemin(n));
        return chemins;
    }

    fs::path FDossier;
};

TEST_F(FichiersAnnexes, AreListedByExtensionWithoutCaseAndNeverTheBaseFile) {
    struct Cas {
        const char* Nom;
        std::vector<String> Extensions;
        bool SaufListees, AvecUtilisateurs;
        std::vector<std::string> Attendus;
    } const cas[] = {
        {"listed", {u".bak", u".sav"}, false, false, {"Lycee.SAV", "Lycee.bak"}},
        {"all but none", {}, true, false, {"Lycee.SAV", "Lycee.bak", "Lycee.ivb", "Lycee.zip"}},
        {"all but listed", {u".ZIP", u".IVB"}, true, false, {"Lycee.SAV", "Lycee.bak"}},
        {"none listed", {}, false, false, {}},
        {"user files only", {}, false, true, {"Lycee/UTILISATEURS/01_0000002A_03.util"}},
        {"base file listed",
         {u".tlx", u".bak"},
         false,
         true,
         {"Lycee.bak", "Lycee/UTILISATEURS/01_0000002A_03.util"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(ListerFichiersAnnexes(Chemin("Lycee.tlx"), c.Extensions, nullptr, c.AvecUtilisateurs,
                                        c.SaufListees),
                  Noms(c.Attendus));
    }

    // The open base file is not taken either, whatever the case of its name.
    TFichierNetBaseEssai fichier;
    fichier.Nom = Chemin("LYCEE.BAK");
    EXPECT_EQ(ListerFichiersAnnexes(Chemin("Lycee.tlx"), std::vector<String>{u".bak", u".sav"}, &fichier,
                                    false, false),
              Noms({"Lycee.SAV"}));
}

TEST_F(FichiersAnnexes, AreCopiedToTheCompanionsOfTheTarget) {
    const auto annexes =
        ListerFichiersAnnexes(Chemin("Lycee.tlx"), std::vector<String>{u".bak"}, nullptr, true, false);
    TFichierNetBaseEssai fichier;
    fichier.Nom = Chemin("Lycee.tlx");
    ComPtr<IResultat> resultat;
    CopierFichiersBase(Chemin("Lycee.tlx"), Chemin("copies/College.tlx"), resultat, false, annexes, &fichier);
    EXPECT_EQ(resultat.get(), nullptr);
    // The base file copies itself and its journal.
    EXPECT_EQ(fichier.Copies, Noms({"copies/College.tlx", "copies/College.tlx"}));
    EXPECT_EQ(Lire("copies/College.bak"), "Lycee.bak");
    EXPECT_EQ(Lire("copies/College/UTILISATEURS/01_0000002A_03.util"),
              "Lycee/UTILISATEURS/01_0000002A_03.util");
    EXPECT_FALSE(fs::exists(FDossier / "copies/College.SAV"));
    EXPECT_EQ(std::distance(fs::directory_iterator(FDossier / "copies"), {}), 2); // no temporary file left

    // A target that exists is replaced.
    std::ofstream(FDossier / "Lycee.bak") << "nouveau";
    CopierFichiersBase(Chemin("Lycee.tlx"), Chemin("copies/College.tlx"), resultat, false, annexes, nullptr);
    EXPECT_EQ(resultat.get(), nullptr);
    EXPECT_EQ(Lire("copies/College.bak"), "nouveau");
}

TEST_F(FichiersAnnexes, ACopyFailureIsReturnedAsAResult) {
    TFichierNetBaseEssai fichier;
    fichier.ErreurCopie = u"disque plein";
    ComPtr<IResultat> resultat;
    CopierFichiersBase(Chemin("Lycee.tlx"), Chemin("College.tlx"), resultat, false, Noms({"Lycee.bak"}),
                       &fichier);
    ASSERT_NE(resultat.get(), nullptr);
    String texte;
    resultat->GetLibelle(texte);
    EXPECT_EQ(texte, u"disque plein");
    EXPECT_FALSE(fs::exists(FDossier / "College.bak")); // the copy stopped there

    // A folder in the way of the target's companion folder.
    std::ofstream(FDossier / "College") << "";
    CopierFichiersBase(Chemin("Lycee.tlx"), Chemin("College.tlx"), resultat, false,
                       Noms({"Lycee/UTILISATEURS/01_0000002A_03.util"}), nullptr);
    ASSERT_NE(resultat.get(), nullptr);
    resultat->GetLibelle(texte);
    EXPECT_EQ(texte, u"Erreur de copie du fichier " + Chemin("Lycee/UTILISATEURS/01_0000002A_03.util") +
                         u" en " + Chemin("College/UTILISATEURS/01_0000002A_03.util"));
}

std::map<std::string, std::string> Entrees(const fs::path& AZip) {
    std::map<std::string, std::string> entrees;
    int erreur = 0;
    zip_t* zip = zip_open(AZip.c_str(), ZIP_RDONLY, &erreur);
    if (!zip) return entrees;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(zip, zip_uint64_t(i), 0, &st);
        std::string contenu(st.size, '\0');
        zip_file_t* f = zip_fopen_index(zip, zip_uint64_t(i), 0);
        zip_fread(f, contenu.data(), st.size);
        zip_fclose(f);
        entrees[st.name] = contenu;
    }
    zip_close(zip);
    return entrees;
}

TEST_F(FichiersAnnexes, AreZippedWithTheBaseFileUserFilesInTheirFolder) {
    const auto annexes =
        ListerFichiersAnnexes(Chemin("Lycee.tlx"), std::vector<String>{u".bak"}, nullptr, true, false);
    TFichierNetBaseEssai fichier;
    fichier.Nom = Chemin("Lycee.tlx");
    {
        TCompresseurZipStandard zip(Chemin("archive.tmp"), true);
        EXPECT_EQ(zip.NomFichierZip(), Chemin("archive.zip"));
        EXPECT_TRUE(ZipperFichiersBase(&zip, annexes, &fichier));
        TMemoryStream flux;
        flux.Write("memoire", 7);
        EXPECT_TRUE(zip.AjouterFichierDepuisStream(u"/x/flux.txt", &flux, false));
        EXPECT_TRUE(zip.Fermer());
    }
    EXPECT_EQ(Entrees(FDossier / "archive.zip"),
              (std::map<std::string, std::string>{
                  {"Lycee.tlx", "Lycee.tlx"},
                  {"Lycee.bak", "Lycee.bak"},
                  {"UTILISATEURS/01_0000002A_03.util", "Lycee/UTILISATEURS/01_0000002A_03.util"},
                  {"flux.txt", "memoire"}}));
}

TEST_F(FichiersAnnexes, NoZipEntryNamesAFolderAboveTheArchive) {
    const std::string dossier = FDossier.filename().string();
    {
        TCompresseurZipStandard zip(Chemin("archive.zip"), false);
        // The folder kept is the file's real one.
        EXPECT_TRUE(zip.AjouterFichier(Chemin("Lycee/UTILISATEURS/../../Lycee.bak"), true));
        TMemoryStream flux;
        flux.Write("memoire", 7);
        EXPECT_TRUE(zip.AjouterFichierDepuisStream(u"../flux.txt", &flux, true));
        EXPECT_TRUE(zip.AjouterFichierDepuisStream(u"a/../../autre.txt", &flux, true));
        EXPECT_FALSE(zip.AjouterFichierDepuisStream(u"a/..", &flux, false));
        EXPECT_TRUE(zip.Fermer());
    }
    EXPECT_EQ(Entrees(FDossier / "archive.zip"),
              (std::map<std::string, std::string>{
                  {dossier + "/Lycee.bak", "Lycee.bak"}, {"flux.txt", "memoire"}, {"autre.txt", "memoire"}}));
}

TEST_F(FichiersAnnexes, AZipOfMissingFilesSaysSoAndAFailureBecomesANetException) {
    {
        TCompresseurZipStandard zip(Chemin("archive.zip"), false);
        EXPECT_FALSE(ZipperFichiersBase(&zip, Noms({"Absent.bak", "Lycee.bak"}), nullptr));
    }
    EXPECT_EQ(Entrees(FDossier / "archive.zip").count("Lycee.bak"), 1u);

    TFichierNetBaseEssai fichier;
    fichier.Zip = [](TCompresseurZip*) -> bool { throw EInOutError(u"lecture impossible"); };
    TCompresseurZipStandard zip(Chemin("autre.zip"), false);
    try {
        ZipperFichiersBase(&zip, {}, &fichier);
        FAIL() << "EExceptionNet expected";
    } catch (const EExceptionNet& e) {
        EXPECT_EQ(e.Message(), u"lecture impossible");
    }
}

} // namespace
