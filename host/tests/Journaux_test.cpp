#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Streams.h"
#include "host/EventLogger.h"
#include "host/JournalEvenementsHTML.h"
#include "host/Journaux.h"
#include "platform/Syslog.h"
#include "platform/tests/PlafondFichiers.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TDateTime Horloge() {
    return EncodeDateTime(2024, 3, 5, 14, 7, 9, 60);
}

struct TEvenementSysteme {
    platform::EventType type;
    uint32_t id;
    std::string message;
};
std::vector<TEvenementSysteme> g_systeme;
void Puits(const std::string&, platform::EventType t, uint16_t, uint32_t id, const std::string& m) {
    g_systeme.push_back({t, id, m});
}

class Journaux : public ::testing::Test {
protected:
    void SetUp() override {
        dossier =
            fs::temp_directory_path() / ("tlx-journaux-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dossier);
        DefinirHorloge(Horloge);
        platform::SetEventSink(Puits);
        g_systeme.clear();
    }
    void TearDown() override {
        DefinirHorloge(nullptr);
        platform::SetEventSink(nullptr);
        fs::remove_all(dossier);
    }
    ComPtr<TJournalEvenementsHTML> Html() {
        return ComPtr<TJournalEvenementsHTML>(
            new TJournalEvenementsHTML(FromUtf8(dossier.string()), u"", u""));
    }
    static std::string Lire(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string Entete() { return ToUtf8(EnteteJournalHTML()); }
    std::string Ligne(const std::string& cat, const std::string& prio, const std::string& infos,
                      const std::string& detail) {
        return "<SCRIPT>AjouterEvenement (\"" + std::to_string(getpid()) + "\", \"" + cat + "\", \"" + prio +
               "\", \"" + infos + "\", \"" + detail + "\", \"05/03/2024\", \"14:07:09:60\");</SCRIPT>\r\n";
    }
    fs::path Fichier() { return dossier / "JournalEvenements" / "Journal.log"; }
    fs::path dossier;
};

TEST_F(Journaux, FirstEventComesAfterThePage) {
    auto j = Html();
    j->AjouterCategorie(u"Application", u"Application", u"", 10, false, 1, 1);
    j->Ecrire(u"Application", u"Informations", u"Lancement application", u"Lancement de l'application", 1);
    std::string attendu = Entete() + Ligne("Application", "Informations", "Lancement application",
                                           "Lancement de l\\'application");
    EXPECT_EQ(Lire(Fichier()), attendu);
    EXPECT_EQ(attendu.substr(0, 3), "\xEF\xBB\xBF");
    String nom;
    j->GetNomFichier(nom);
    EXPECT_EQ(ToUtf8(nom), Fichier().string());
}

TEST_F(Journaux, PageDefinesTheViewer) {
    std::string e = Entete();
    for (const char* attendu :
         {"function AjouterEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, "
          "AStringTime)",
          "Choisissez les filtres à appliquer sur les évènements du journal :",
          "Liste des évènements correspondants aux filtres appliqués :", "value=\"Valider\"",
          "<NOSCRIPT> Pour afficher le journal d'évènements vous devez activer le "
          "Javascript.</NOSCRIPT>\r\n"})
        EXPECT_NE(e.find(attendu), std::string::npos) << attendu;
    EXPECT_EQ(e.find("\n"), e.find("\r\n") + 1); // CRLF line ends
}

TEST_F(Journaux, AnExistingFileWithoutPageGetsNone) {
    fs::create_directories(Fichier().parent_path());
    std::ofstream(Fichier(), std::ios::binary) << "ancien\r\n";
    auto j = Html();
    j->Ecrire(u"Interne", u"Anomalie", u"x", u"y", 1);
    EXPECT_EQ(Lire(Fichier()), "ancien\r\n" + Ligne("Interne", "Anomalie", "x", "y"));
}

TEST_F(Journaux, CategoryAndLevelDecide) {
    auto j = Html();
    j->AjouterCategorie(u"Base", u"Compactage base", u"", 2, false, 1, 1);
    j->Ecrire(u"Inconnue", u"Informations", u"a", u"", 1);
    j->Ecrire(u"Base", u"Informations", u"b", u"", 2);
    EXPECT_FALSE(fs::exists(Fichier()));
    j->Ecrire(u"Base", u"Informations", u"c", u"", 1);
    EXPECT_EQ(Lire(Fichier()), Entete() + Ligne("Compactage base", "Informations", "c", ""));
    EXPECT_EQ(j->SetNiveauActivation(u"Absente", 2), nullptr);
    EXPECT_EQ(j->SetNiveauActivation(u"Base", 2)->NiveauActivation(), 2u);
}

TEST_F(Journaux, TextsBecomeScriptStrings) {
    struct Cas {
        const char16_t* texte;
        const char* ecrit;
    } cas[] = {
        {u"a\"b", "a\\\"b"},      {u"c:\\d", "c:\\\\d"},           {u"l'été", "l\\'été"},
        {u"l1\r\nl2", "l1\\nl2"}, {u"l1\nl2\rl3", "l1\\nl2\\rl3"}, {u"</SCRIPT><b>", "\\x3C/SCRIPT>\\x3Cb>"},
    };
    for (auto& c : cas) EXPECT_EQ(ToUtf8(EchapperTexteJournal(c.texte)), c.ecrit) << c.ecrit;
}

TEST_F(Journaux, PastTheSizeLimitTheFileIsBackedUpAndStartedAgain) {
    auto j = Html();
    j->Ecrire(u"Interne", u"Informations", u"premier", u"", 1);
    std::string avant = Lire(Fichier());
    j->SetTailleMax(int64_t(avant.size()) - 1);
    j->Ecrire(u"Interne", u"Avertissement", u"second", u"", 1);
    fs::path sauvegarde = Fichier().parent_path() / "Backup_05_03_24__14_07_09_060.log";
    EXPECT_EQ(Lire(sauvegarde), avant);
    EXPECT_EQ(Lire(Fichier()), Entete() +
                                   Ligne("Interne", "Informations", "Taille maximale atteinte",
                                         "Sauvegarde dans le fichier : Backup_05_03_24__14_07_09_060.log") +
                                   Ligne("Interne", "Avertissement", "second", ""));
    EXPECT_EQ(j->GetFlux()->Size(), int64_t(Lire(Fichier()).size()));
}

TEST_F(Journaux, AtMostTheMaximumOfBackupsIsKept) {
    fs::path d = Fichier().parent_path();
    fs::create_directories(d);
    // Ten backups, the oldest first; the rotation makes the eleventh.
    auto t = fs::file_time_type::clock::now() - std::chrono::hours(100);
    for (int i = 0; i < 10; ++i) {
        fs::path p = d / ("backup_" + std::to_string(10 + i) + ".log");
        std::ofstream(p) << i;
        fs::last_write_time(p, t + std::chrono::hours(i));
    }
    fs::create_directory(d / "BackupDossier"); // a folder does not count
    auto j = Html();
    j->Ecrire(u"Interne", u"Informations", u"x", u"", 1);
    j->SetTailleMax(1);
    j->Ecrire(u"Interne", u"Informations", u"y", u"", 1);
    EXPECT_FALSE(fs::exists(d / "backup_10.log"));
    EXPECT_TRUE(fs::exists(d / "backup_11.log"));
    EXPECT_TRUE(fs::exists(d / "Backup_05_03_24__14_07_09_060.log"));
    EXPECT_TRUE(fs::exists(d / "BackupDossier"));
}

// A disk that takes no more: an event that does not fit leaves the file at its last whole line,
// and a backup that cannot be written whole leaves no part of it; either way the file keeps its
// events, and the next event that fits goes after them.
TEST_F(Journaux, WritesThatDoNotFitLeaveWholeLinesAndNoPartOfABackup) {
    auto j = Html();
    for (int i = 0; i < 20; ++i) j->Ecrire(u"Interne", u"Informations", u"évènement " + IntToStr(i), String(100, u'x'), 1);
    const std::string avant = Lire(Fichier());
    const fs::path sauvegarde = Fichier().parent_path() / "Backup_05_03_24__14_07_09_060.log";
    {
        TPlafondFichiers plafond(avant.size() + 10);
        j->Ecrire(u"Interne", u"Avertissement", u"trop long", u"", 1);
    }
    EXPECT_EQ(Lire(Fichier()).size(), avant.size());
    j->SetTailleMax(int64_t(avant.size()) - 1);
    {
        TPlafondFichiers plafond(avant.size() / 2);
        j->Ecrire(u"Interne", u"Avertissement", u"second", u"", 1);
    }
    EXPECT_FALSE(fs::exists(sauvegarde));
    EXPECT_EQ(Lire(Fichier()).size(), avant.size());
    j->SetTailleMax(int64_t(1) << 30);
    j->Ecrire(u"Interne", u"Informations", u"suivant", u"", 1);
    EXPECT_TRUE(Lire(Fichier()) == avant + Ligne("Interne", "Informations", "suivant", ""));
}

TEST_F(Journaux, SystemLogGetsKeyInfosAndDetailByPriority) {
    ComPtr<TJournalEvenementsWindows> w(new TJournalEvenementsWindows());
    w->AjouterCategorie(u"Sécurité", u"Sécurité", u"", 9, false, 1, 1);
    struct Cas {
        const char16_t* priorite;
        platform::EventType type;
    } cas[] = {{u"Informations", platform::EventType::Information},
               {u"Avertissement", platform::EventType::Warning},
               {u"SuccesSecurite", platform::EventType::AuditSuccess},
               {u"EchecSecurite", platform::EventType::AuditFailure},
               {u"Anomalie", platform::EventType::Error},
               {u"autre", platform::EventType::Error}};
    for (auto& c : cas) w->Ecrire(u"Sécurité", c.priorite, u"Connexion", u"refusée", 1);
    w->Ecrire(u"Inconnue", u"Informations", u"x", u"y", 1);
    ASSERT_EQ(g_systeme.size(), std::size(cas));
    for (size_t i = 0; i < std::size(cas); ++i) {
        EXPECT_EQ(g_systeme[i].type, cas[i].type);
        EXPECT_EQ(g_systeme[i].id, 9u);
        EXPECT_EQ(g_systeme[i].message, "Sécurité\nConnexion\nrefusée");
    }
    EXPECT_EQ(w->Logger().NomSource().find(u' '), String::npos);
}

// The pair of journals, over journals that tests make.
class TJournauxTest : public TJournaux {
public:
    explicit TJournauxTest(fs::path ADossier) : dossier(std::move(ADossier)) {}
    ComPtr<IJournalEvenements> CreerJournal(uint8_t ANumero) override {
        if (ANumero == 0)
            return ComPtr<IJournalEvenements>(
                new TJournalEvenementsHTML(FromUtf8(dossier.string()), u"", u""));
        return TJournaux::CreerJournal(ANumero);
    }
    fs::path dossier;
};

TEST_F(Journaux, PairWritesToTheActiveJournals) {
    ComPtr<TJournauxTest> j(new TJournauxTest(dossier));
    ComPtr<IJournalEvenements> aucun;
    j->GetJournal(0, aucun);
    EXPECT_FALSE(aucun);
    EXPECT_EQ(j->GetFlux(0), nullptr);
    j->Initialiser();
    j->AjouterCategorie(u"Application", u"Application", u"", 10, false, 1, 1);
    j->SetJournalActif(1, false);
    j->Ecrire(u"Application", u"Informations", u"a", u"b", 1);
    EXPECT_TRUE(g_systeme.empty());
    EXPECT_EQ(Lire(Fichier()), Entete() + Ligne("Application", "Informations", "a", "b"));
    j->SetNiveauActivation(u"Application", 0); // reaches the inactive journal too
    ComPtr<IJournalEvenements> w;
    j->GetJournal(1, w);
    EXPECT_EQ(ObjetDe<TCustomJournalEvenements>(w)->GetCategorie(u"Application")->NiveauActivation(), 0u);
    String nom;
    j->GetNomFichier(1, nom);
    EXPECT_EQ(nom, u"");
    j->GetNomFichier(0, nom);
    EXPECT_EQ(ToUtf8(nom), Fichier().string());
    EXPECT_NE(j->GetFlux(0), nullptr);
}

// The start reads its settings file before its journals open: what it journals then is
// written once they are, instead of being dropped.
TEST_F(Journaux, AnEventBeforeTheJournalsOpenIsWrittenOnceTheyAre) {
    EcrireEvenementsEnAttente(nullptr); // what other tests left
    ComPtr<TJournauxTest> j(new TJournauxTest(dossier));
    j->Ecrire(u"Application", u"Anomalie", u"avant", u"ouverture", 1);
    j->Initialiser();
    j->AjouterCategorie(u"Application", u"Application", u"", 10, false, 1, 1);
    j->SetJournalActif(1, false);
    EcrireEvenementsEnAttente(j.get());
    EXPECT_EQ(Lire(Fichier()), Entete() + Ligne("Application", "Anomalie", "avant", "ouverture"));
}

} // namespace

namespace {

// Sets an environment variable for the life of the object (unset when AValeur is null).
class TVariable {
public:
    TVariable(const char* ANom, const char* AValeur) : FNom(ANom) {
        if (const char* v = std::getenv(ANom)) FAncienne = v;
        if (AValeur)
            setenv(ANom, AValeur, 1);
        else
            unsetenv(ANom);
    }
    ~TVariable() {
        if (FAncienne)
            setenv(FNom, FAncienne->c_str(), 1);
        else
            unsetenv(FNom);
    }

private:
    const char* FNom;
    std::optional<std::string> FAncienne;
};

TEST_F(Journaux, ALinkPlantedInTheJournalsPlaceIsNotFollowed) {
    fs::create_directories(Fichier().parent_path());
    const fs::path cible = dossier / "cible";
    std::ofstream(cible) << "intacte";
    fs::create_symlink(cible, Fichier());
    auto j = Html();
    j->Ecrire(u"Interne", u"Anomalie", u"x", u"y", 1); // lost, not written through the link
    EXPECT_EQ(Lire(cible), "intacte");
    EXPECT_TRUE(fs::is_symlink(Fichier()));
}

TEST_F(Journaux, TheJournalsFolderIsTheServersAlone) {
    auto j = Html();
    EXPECT_EQ(fs::status(Fichier().parent_path()).permissions(), fs::perms::owner_all);
    j->Ecrire(u"Interne", u"Anomalie", u"x", u"y", 1);
    EXPECT_EQ(fs::status(Fichier()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    j = nullptr;

    // A folder that others may write into, or a link in its place, is refused at creation.
    fs::permissions(Fichier().parent_path(), fs::perms::all);
    EXPECT_THROW(Html(), Exception);
    fs::remove_all(Fichier().parent_path());
    fs::create_directory_symlink(dossier, Fichier().parent_path());
    EXPECT_THROW(Html(), Exception);
}

TEST_F(Journaux, TheDataFolderIsTheServicesStateFolderAndNeverATemporaryOne) {
    TVariable etat("STATE_DIRECTORY", (dossier.string() + ":/ailleurs").c_str());
    EXPECT_EQ(ToUtf8(TJournalEvenementsHTML::DossierDonneesUtilisateur()), dossier.string());
    TVariable sansEtat("STATE_DIRECTORY", nullptr), xdg("XDG_DATA_HOME", nullptr), home("HOME", nullptr);
    EXPECT_EQ(TJournalEvenementsHTML::DossierDonneesUtilisateur(), u"");
    try {
        TJournalEvenementsHTML(u"", u"", u"");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(u"StateDirectory="), String::npos);
    }
}

// A file journal that cannot be kept stops the start, and the system log says why.
TEST_F(Journaux, AJournalThatCannotBeKeptIsReportedToTheSystemLog) {
    fs::create_directories(Fichier().parent_path());
    fs::permissions(Fichier().parent_path(), fs::perms::all);
    ComPtr<TJournauxTest> j(new TJournauxTest(dossier));
    EXPECT_THROW(j->Initialiser(), Exception);
    ASSERT_EQ(g_systeme.size(), 1u);
    EXPECT_EQ(g_systeme[0].type, platform::EventType::Error);
    EXPECT_EQ(
        g_systeme[0].message.rfind("Interne\nJournal d'évènements\nLe dossier du journal d'évènements ", 0),
        0u);
}

} // namespace
