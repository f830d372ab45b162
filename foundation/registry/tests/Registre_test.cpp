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

// A whole key: integers, Booleans and bytes beside strings, written once as the file's exact
// text, private, and read back; what is absent or of another kind raises, but a missing string
// reads as empty.
TEST_F(Registre, AKeyHoldsIntegersBooleansAndBytesWrittenAtOnce) {
    TCleRegistre cle;
    EXPECT_FALSE(cle.Ouvrir(rrCurrentUser, u"Software\\Veltrane\\Parametres SMTP"));
    ASSERT_TRUE(cle.Ouvrir(rrCurrentUser, u"Software\\Veltrane\\Parametres SMTP", true));
    cle.EcrireChaine(u"NomServeur", u"smtp.example");
    cle.EcrireEntier(u"PortIpServeur", 587);
    cle.EcrireEntier(u"TimeOut", -1);
    cle.EcrireBooleen(u"TLSImplicite", true);
    cle.EcrireOctets(u"MotDePasseChiffre", TBytes{0x00, 0x1A, 0xFF});
    // Kept writes read as written before they are saved; nothing is in the file yet.
    EXPECT_EQ(cle.LireEntier(u"PortIpServeur"), 587);
    EXPECT_FALSE(fs::exists(FDossier / "HKEY_CURRENT_USER.xml"));
    cle.Enregistrer();

    std::ifstream lu(FDossier / "HKEY_CURRENT_USER.xml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Registre><Cle Nom=\"Software\"><Cle Nom=\"Veltrane\">"
              "<Cle Nom=\"Parametres SMTP\"><Valeur Nom=\"NomServeur\" Type=\"REG_SZ\">smtp.example</Valeur>"
              "<Valeur Nom=\"PortIpServeur\" Type=\"REG_DWORD\">587</Valeur>"
              "<Valeur Nom=\"TimeOut\" Type=\"REG_DWORD\">4294967295</Valeur>"
              "<Valeur Nom=\"TLSImplicite\" Type=\"REG_DWORD\">1</Valeur>"
              "<Valeur Nom=\"MotDePasseChiffre\" Type=\"REG_BINARY\">001AFF</Valeur></Cle></Cle></Cle></Registre>\r\n");
    EXPECT_EQ(fs::status(FDossier / "HKEY_CURRENT_USER.xml").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    TCleRegistre relue;
    ASSERT_TRUE(relue.Ouvrir(rrCurrentUser, u"software\\veltrane\\PARAMETRES SMTP"));
    EXPECT_EQ(relue.LireChaine(u"nomserveur"), u"smtp.example");
    EXPECT_EQ(relue.LireEntier(u"PortIpServeur"), 587);
    EXPECT_EQ(relue.LireEntier(u"TimeOut"), -1);
    EXPECT_TRUE(relue.LireBooleen(u"TLSImplicite"));
    EXPECT_EQ(relue.LireOctets(u"MotDePasseChiffre"), (TBytes{0x00, 0x1A, 0xFF}));
    EXPECT_TRUE(relue.ValeurExiste(u"TIMEOUT"));
    EXPECT_FALSE(relue.ValeurExiste(u"Absente"));
    EXPECT_EQ(relue.LireChaine(u"Absente"), u"");
    for (const char16_t* nom : {u"Absente", u"NomServeur", u"MotDePasseChiffre"}) {
        SCOPED_TRACE(ToUtf8(nom));
        EXPECT_THROW(relue.LireEntier(nom), ERegistryException);
    }
    EXPECT_THROW(relue.LireOctets(u"PortIpServeur"), ERegistryException);
    EXPECT_THROW(relue.LireChaine(u"PortIpServeur"), ERegistryException);
    // The parent lists it as its sub-key; a second save replaces a value in place.
    TCleRegistre parent;
    ASSERT_TRUE(parent.Ouvrir(rrCurrentUser, u"Software\\Veltrane"));
    EXPECT_EQ(parent.SousCles(), std::vector<String>{u"Parametres SMTP"});
    relue.EcrireEntier(u"portipserveur", 25);
    relue.SupprimerValeur(u"MOTDEPASSECHIFFRE");
    EXPECT_FALSE(relue.ValeurExiste(u"MotDePasseChiffre"));
    relue.Enregistrer();
    TCleRegistre encore;
    ASSERT_TRUE(encore.Ouvrir(rrCurrentUser, u"Software\\Veltrane\\Parametres SMTP"));
    EXPECT_EQ(encore.LireEntier(u"PortIpServeur"), 25);
    EXPECT_EQ(encore.LireChaine(u"NomServeur"), u"smtp.example");
    EXPECT_FALSE(encore.ValeurExiste(u"MotDePasseChiffre"));
}

TEST_F(Registre, AKeyOfAnUnreadableRootIsNeitherOpenedNorWritten) {
    Ecrire("<Registre><Cle");
    TCleRegistre cle;
    EXPECT_FALSE(cle.Ouvrir(rrLocalMachine, u"Software\\Veltrane"));
    ASSERT_TRUE(cle.Ouvrir(rrLocalMachine, u"Software\\Veltrane", true));
    cle.EcrireEntier(u"Valeur", 1);
    EXPECT_THROW(cle.Enregistrer(), ERegistryException);
    std::ifstream lu(FDossier / "HKEY_LOCAL_MACHINE.xml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "<Registre><Cle");
}

} // namespace

// A preference holding a control character (a sender's name, a chosen file's name) is written
// so that the user's file stays readable: it reads back as it was, and so does every other.
TEST_F(Registre, APreferenceWithAControlCharacterLeavesEveryOtherReadable) {
    const std::pair<const char16_t*, String> valeurs[] = {
        {u"Expediteur", u"Vie\x1bscolaire"}, {u"Format", u"/home/a\x01" u"b/format.xml"}, {u"Retour", u"a\rb"},
        {u"Blanc", u" "}, {u"Marque", u"\uFFFE"}, {u"Autre", u"valeur"}};
    {
        TRegistre r;
        for (const auto& [nom, valeur] : valeurs) {
            r.EcrireUserClef(u"Software\\Veltrane\\Essai", nom, valeur);
            ASSERT_FALSE(r.WasError()) << ToUtf8(r.ErrorMessage());
        }
    }
    TRegistre r;
    for (const auto& [nom, valeur] : valeurs) {
        String lue;
        r.LireUserClef(u"Software\\Veltrane\\Essai", nom, lue);
        EXPECT_FALSE(r.WasError()) << ToUtf8(nom) << " " << ToUtf8(r.ErrorMessage());
        EXPECT_EQ(lue, valeur) << ToUtf8(nom);
    }
    // A later write still goes in.
    r.EcrireUserClef(u"Software\\Veltrane\\Essai", u"Ensuite", u"oui");
    EXPECT_FALSE(r.WasError()) << ToUtf8(r.ErrorMessage());
}
