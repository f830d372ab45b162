#include "data/persistence/FichierReseau.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FichierReseau : public ::testing::Test {
protected:
    void SetUp() override {
        FDossier = fs::temp_directory_path() / ("tlx_fichierreseau_" + std::to_string(getpid()));
        fs::remove_all(FDossier);
        fs::create_directories(FDossier);
    }
    void TearDown() override { fs::remove_all(FDossier); }

    String Chemin(const std::string& ANom) const { return FromUtf8((FDossier / ANom).string()); }
    void Ecrire(const std::string& ANom, const std::string& AOctets) const {
        std::ofstream(FDossier / ANom, std::ios::binary) << AOctets;
    }
    std::string Lire(const std::string& ANom) const {
        std::ifstream f(FDossier / ANom, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    std::vector<std::string> Contenu() const {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(FDossier)) noms.push_back(e.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    fs::path FDossier;
};

TEST_F(FichierReseau, AMissingFileIsCreatedOnlyWhenAsked) {
    try {
        TFichierReseau(Chemin("base.tlx"), false, false, false, nullptr, 2);
        FAIL() << "EFCreateError expected";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), u"Impossible de créer le fichier " + Chemin("base.tlx"));
    }
    EXPECT_TRUE(Contenu().empty());

    {
        TFichierReseau fichier(Chemin("base.tlx"), false, false, true, nullptr, 2);
        EXPECT_TRUE(fichier.FichierValide());
        EXPECT_EQ(fichier.NomFichier(), Chemin("base.tlx"));
        fichier.Formatter()->WriteInteger(-2);
        fichier.Formatter()->WriteString(u"é");
    }
    // The formatter writes UTF-8.
    EXPECT_EQ(Lire("base.tlx"), std::string("\xFE\xFF\xFF\xFF\x02\x00\x00\x00\xC3\xA9", 10));
    EXPECT_EQ(fs::status(FDossier / "base.tlx").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A link in a base's place is refused, not followed.
    Ecrire("ailleurs", "intact");
    fs::create_symlink(FDossier / "ailleurs", FDossier / "lien.tlx");
    EXPECT_THROW(TFichierReseau(Chemin("lien.tlx"), false, false, true, nullptr, 2), Exception);
    EXPECT_EQ(Lire("ailleurs"), "intact");
    fs::remove(FDossier / "lien.tlx");
    fs::remove(FDossier / "ailleurs");
}

TEST_F(FichierReseau, ReplacingEmptiesTheFileAndLeavesNoTemporaryFile) {
    Ecrire("base.tlx", "ancien contenu");
    {
        TFichierReseau fichier(Chemin("base.tlx"), false, true, false, nullptr, 3);
        EXPECT_EQ(fichier.Stream()->Size(), 0);
        fichier.Formatter()->WriteInteger(7);
    }
    EXPECT_EQ(Contenu(), std::vector<std::string>{"base.tlx"});
    EXPECT_EQ(Lire("base.tlx"), std::string("\x07\x00\x00\x00", 4));
}

TEST_F(FichierReseau, AFailedOpenAfterReplacingPutsThePreviousFileBack) {
    Ecrire("base.tlx", "ancien contenu");
    // An abstract formatter class cannot be built: the open fails once the file was replaced.
    EXPECT_THROW(TFichierReseau(Chemin("base.tlx"), false, true, false, &TCustomFormatter::ClassInfo, 2),
                 EAbstractError);
    EXPECT_EQ(Contenu(), std::vector<std::string>{"base.tlx"});
    EXPECT_EQ(Lire("base.tlx"), "ancien contenu");
}

TEST_F(FichierReseau, AFailedOpenRemovesTheFileItCreated) {
    EXPECT_THROW(TFichierReseau(Chemin("base.tlx"), false, false, true, &TCustomFormatter::ClassInfo, 2),
                 EAbstractError);
    EXPECT_TRUE(Contenu().empty());
}

TEST_F(FichierReseau, OpenModesGiveTheirSharing) {
    EXPECT_EQ(ModeFluxFichier(1), fmOpenRead | fmShareDenyNone);
    EXPECT_EQ(ModeFluxFichier(2), fmOpenReadWrite | fmShareDenyWrite);
    EXPECT_EQ(ModeFluxFichier(3), fmOpenReadWrite | fmShareExclusive);
    EXPECT_EQ(ModeFluxFichier(0), fmOpenRead | fmShareDenyWrite);
    EXPECT_EQ(ModeFluxFichier(9), fmOpenRead | fmShareDenyWrite);

    Ecrire("base.tlx", "x");
    struct Cas {
        TModeOuvertureFichier Premier, Second;
        bool SecondOuvert;
    } const cas[] = {{2, 1, true}, {2, 2, false}, {3, 1, false}, {1, 2, true}, {0, 1, true}, {0, 2, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Premier) + " then " + std::to_string(c.Second));
        TFichierReseau premier(Chemin("base.tlx"), false, false, false, nullptr, c.Premier);
        bool ouvert = true;
        try {
            TFichierReseau second(Chemin("base.tlx"), false, false, false, nullptr, c.Second);
        } catch (const EFOpenError&) {
            ouvert = false;
        }
        EXPECT_EQ(ouvert, c.SecondOuvert);
    }
}

TEST_F(FichierReseau, ACopyTakesTheWholeContentOfItsSourceAndItsFormatterClass) {
    auto flux = std::make_unique<TMemoryStream>();
    flux->Write("\x01\x02\x03", 3);
    TFichierReseau memoire(std::move(flux), &TBinaryFormatterWithSize::ClassInfo, true);
    EXPECT_FALSE(memoire.FichierValide());
    {
        TFichierReseau copie(&memoire, nullptr, false, false, true, 2, Chemin("copie.tlx"));
        EXPECT_TRUE(Is<TBinaryFormatterWithSize>(copie.Formatter()));
    }
    EXPECT_EQ(Lire("copie.tlx"), "\x01\x02\x03");
}

// A memory stream that says it holds more than it can give.
class TFluxTronque : public TMemoryStream {
public:
    int64_t Size() override { return 100; }
};

TEST_F(FichierReseau, ACopyThatFailsLeavesNoPartialFile) {
    TFichierReseau source(std::make_unique<TFluxTronque>(), nullptr, true);
    struct Cas {
        const char* Nom;
        bool Existant;
    } const cas[] = {{"replacing a file", true}, {"creating a file", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        fs::remove(FDossier / "copie.tlx");
        if (c.Existant) Ecrire("copie.tlx", "ancien contenu");
        EXPECT_THROW(TFichierReseau(&source, nullptr, false, true, true, 2, Chemin("copie.tlx")), EReadError);
        EXPECT_EQ(Contenu(), c.Existant ? std::vector<std::string>{"copie.tlx"} : std::vector<std::string>{});
        if (c.Existant) {
            EXPECT_EQ(Lire("copie.tlx"), "ancien contenu");
        }
    }
}

TEST_F(FichierReseau, AnswersTheFormatterInterfaces) {
    TFichierReseau fichier(std::make_unique<TMemoryStream>(), nullptr, true);
    ComPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(static_cast<TObjetInterfacable*>(&fichier));
    ASSERT_TRUE(binaire);
    EXPECT_EQ(dynamic_cast<TBinaryFormatter*>(binaire.get()), fichier.Formatter());
}

} // namespace
