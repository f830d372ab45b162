#include "foundation/registry/Registre.h"

#include "foundation/files/NomsFichiers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Registre : public testing::Test {
protected:
    void SetUp() override {
        FDossier = fs::temp_directory_path() / ("tlx_registre_" + std::to_string(getpid()));
        fs::create_directories(FDossier);
        DefinirDossierRegistre(CheminDeSysteme(FDossier.string()));
    }
    void TearDown() override {
        DefinirDossierRegistre(String());
        fs::remove_all(FDossier);
    }
    void Ecrire(const std::string& AContenu) {
        std::ofstream(FDossier / "HKEY_LOCAL_MACHINE.xml") << AContenu;
    }

    fs::path FDossier;
};

constexpr const char* Traces = R"(<?xml version="1.0" encoding="UTF-8"?>
<Registre>
  <Cle Nom="Software">
    <Cle Nom="Veltrane">
      <Cle Nom="Traces">
        <Valeur Nom="Reseau" Type="REG_DWORD">3</Valeur>
        <Valeur Nom="Grand" Type="REG_DWORD">0xFFFFFFFF</Valeur>
        <Valeur Nom="Texte" Type="REG_SZ">3</Valeur>
        <Valeur Nom="Faux" Type="REG_DWORD">trois</Valeur>
      </Cle>
    </Cle>
  </Cle>
</Registre>
)";

TEST_F(Registre, ReadsA32BitValueOfTheLocalMachinesRoot) {
    Ecrire(Traces);
    EXPECT_EQ(FichierRacineRegistre(rrLocalMachine), CheminDeSysteme((FDossier / "HKEY_LOCAL_MACHINE.xml").string()));
    TRegistre r;
    r.Racine = u"Software\\Veltrane\\Traces";
    EXPECT_EQ(r.LireEntier(u"Reseau", 0), 3);
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(r.LireEntier(u"Grand", 0), -1);
    // Names compare without regard to case; leading and trailing separators are ignored.
    r.Racine = u"\\SOFTWARE\\veltrane\\traces\\";
    EXPECT_EQ(r.LireEntier(u"RESEAU", 0, 1), 3);
}

TEST_F(Registre, MissingKeysAndValuesGiveTheDefaultAndSayWhy) {
    TRegistre r;
    r.Racine = u"Software\\Veltrane\\Traces";
    struct Cas {
        const char* fichier; // null: no file
        const char16_t* racine;
        const char16_t* nom;
        const char16_t* erreur;
    } cas[] = {
        {nullptr, u"Software\\Veltrane\\Traces", u"Reseau",
         u"Échec à l'ouverture de la clé de registre \"Software\\Veltrane\\Traces\". Erreur #2"},
        {Traces, u"Software\\Veltrane\\Autres", u"Reseau",
         u"Échec à l'ouverture de la clé de registre \"Software\\Veltrane\\Autres\". Erreur #2"},
        {"<Registre><Cle", u"Software\\Veltrane\\Traces", u"Reseau",
         u"Échec à l'ouverture de la clé de registre \"Software\\Veltrane\\Traces\". Erreur #1009"},
        {Traces, u"Software\\Veltrane\\Traces", u"Absente",
         u"Key \"Absente\" not found in path \"Software\\Veltrane\\Traces\""},
        {Traces, u"Software\\Veltrane\\Traces", u"Texte",
         u"Key \"Texte\" not found in path \"Software\\Veltrane\\Traces\""},
        {Traces, u"Software\\Veltrane\\Traces", u"Faux",
         u"Key \"Faux\" not found in path \"Software\\Veltrane\\Traces\""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.erreur));
        fs::remove(FDossier / "HKEY_LOCAL_MACHINE.xml");
        if (c.fichier) Ecrire(c.fichier);
        r.Racine = c.racine;
        EXPECT_EQ(r.LireEntier(c.nom, 7), 7);
        EXPECT_TRUE(r.WasError());
        EXPECT_EQ(r.ErrorMessage(), c.erreur);
    }
    // The error text is cleared by the next read.
    Ecrire(Traces);
    r.Racine = u"Software\\Veltrane\\Traces";
    EXPECT_EQ(r.LireEntier(u"Reseau", 7), 3);
    EXPECT_EQ(r.ErrorMessage(), u"");
}

TEST_F(Registre, StringValuesAreWrittenPrivatelyAndReadBack) {
    TRegistre r;
    r.EcrireUserClef(u"Software\\Veltrane\\Tlx Serveur\\7.0\\Session", u"Chemin executable", u"/opt/tlx/");
    ASSERT_FALSE(r.WasError()) << ToUtf8(r.ErrorMessage());
    String valeur = u"ancienne";
    r.LireUserClef(u"software\\veltrane\\TLX SERVEUR\\7.0\\Session", u"chemin executable", valeur);
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(valeur, u"/opt/tlx/");
    // The local machine's root is another file.
    r.LireClef(u"Software\\Veltrane\\Tlx Serveur\\7.0\\Session", u"Chemin executable", valeur);
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(valeur, u"");
    // A second value joins the key; a value is replaced in place.
    r.EcrireUserClef(u"Software\\Veltrane\\Tlx Serveur\\7.0\\Session", u"Autre", u"x");
    r.EcrireUserClef(u"Software\\Veltrane\\Tlx Serveur\\7.0\\Session", u"CHEMIN EXECUTABLE", u"/srv/tlx/");
    r.LireUserClef(u"Software\\Veltrane\\Tlx Serveur\\7.0\\Session", u"Chemin executable", valeur);
    EXPECT_EQ(valeur, u"/srv/tlx/");
    const fs::path fichier = FDossier / "HKEY_CURRENT_USER.xml";
    EXPECT_EQ(fs::status(fichier).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Registre, StringFailuresAreReportedNotRaised) {
    TRegistre r;
    String valeur = u"x";
    r.LireUserClef(u"Software\\Veltrane\\Tlx\\7.0\\Session", u"Chemin executable", valeur);
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), u"OpenKey failed for path \"Software\\Veltrane\\Tlx\\7.0\\Session\"");
    EXPECT_EQ(valeur, u"");
    r.EcrireUserClef(u"Software\\Veltrane", u"Autre", u"1");
    r.LireUserClef(u"Software\\Veltrane", u"Absente", valeur);
    EXPECT_EQ(r.ErrorMessage(), u"Key \"Absente\" not found in path \"Software\\Veltrane\"");
    // A number is no string.
    Ecrire(Traces);
    r.LireClef(u"Software\\Veltrane\\Traces", u"Reseau", valeur);
    EXPECT_TRUE(r.WasError());
    // A root whose file does not hold a store is not overwritten.
    Ecrire("<Registre><Cle");
    r.EcrireClef(u"Software\\Veltrane", u"Nom", u"valeur");
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), u"CreateKey failed for path \"Software\\Veltrane\"");
    std::ifstream lu(FDossier / "HKEY_LOCAL_MACHINE.xml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "<Registre><Cle");
}

} // namespace
