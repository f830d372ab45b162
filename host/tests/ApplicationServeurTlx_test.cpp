#include "foundation/math/MethodesMathematique.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/DocumentXML.h"
#include "host/ApplicationQt.h"
#include "host/ApplicationServeurTlx.h"
#include "host/JournalEvenementsHTML.h"
#include "host/ParametresProcessus.h"
#include "host/Programme.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/InstanceLock.h"
#include "platform/Syslog.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> g_systemeServeurTlx;
void PuitsServeurTlx(const std::string&, platform::EventType, uint16_t, uint32_t id, const std::string& m) {
    g_systemeServeurTlx.push_back(std::to_string(id) + ":" + m);
}

class ApplicationServeurTlx : public ::testing::Test {
protected:
    void SetUp() override {
        donnees =
            fs::temp_directory_path() / ("tlx-serveur-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(donnees);
        setenv("XDG_DATA_HOME", donnees.c_str(), 1);
        fs::create_directories(donnees / "verrous");
        setenv("TLX_LOCK_DIR", (donnees / "verrous").c_str(), 1);
        platform::SetEventSink(PuitsServeurTlx);
        g_systemeServeurTlx.clear();
        DefinirParametresProcessus({u"/opt/tlx/tlxserveur"});
        RecreerServiceNTVeltrane();
        DefinirCodeSortie(0);
        TApplicationQt::DefinirSortieMessages([](const String&, TApplicationQt::TypeBoite) {});
        qt = std::make_unique<TApplicationQt>(argc, argv);
    }
    void TearDown() override {
        qt.reset();
        TApplicationQt::DefinirSortieMessages(nullptr);
        platform::SetEventSink(nullptr);
        unsetenv("XDG_DATA_HOME");
        platform::ReleaseInstances();
        unsetenv("TLX_LOCK_DIR");
        TSingletonDictionnaireExtensions::ViderExtensions();
        fs::remove_all(donnees);
    }
    std::string Journal() {
        fs::path f = fs::path(ToUtf8(TJournalEvenementsHTML::DossierDonneesUtilisateur())) /
                     "JournalEvenements" / "Journal.log";
        std::ifstream in(f, std::ios::binary);
        std::string tout{std::istreambuf_iterator<char>(in), {}};
        return tout.substr(std::min(tout.size(), ToUtf8(EnteteJournalHTML()).size()));
    }
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> qt;
    fs::path donnees;
};

TEST_F(ApplicationServeurTlx, ServiceIdentityComesFromTheExecutablesFolder) {
    auto app = CreerApplication<TApplicationServeurTlx>();
    String exe = CheminExecutable();
    String dossier = exe.substr(0, exe.find_last_of(u'/') + 1);
    String crc = IntToHex(TMethodesMathematique::Crc32(StringView(dossier)), 1);
    EXPECT_EQ(app->GetIdentifiantServiceNT(), u"ServeurTlx220" + crc + u"Service");
    EXPECT_EQ(app->GetTitreServiceNT(), u"TLX Serveur 220 " + crc);
    EXPECT_EQ(app->GetDescriptionServiceNT(), u"Service du Serveur TLX");
    EXPECT_EQ(app->GetGroupeServiceNT(), u"TLX");
}

TEST_F(ApplicationServeurTlx, TheRunJournalsItsLaunchAndItsStop) {
    auto app = CreerApplication<TApplicationServeurTlx>();
    app->FOnIdleSupplementaire = {};
    TApplicationQt::Poster([] { throw EInvalidOperation(u"message \"fautif\""); });
    TApplicationQt::Poster([] { raise(SIGTERM); });
    JournaliserEvenement(u"Application", u"Avertissement", u"avant", u"le lancement"); // kept until then
    app->Executer();
    EXPECT_EQ(CodeSortie(), 0);
    std::string pid = std::to_string(getpid());
    std::string j = Journal();
    auto ligne = [&](const std::string& prio, const std::string& infos, const std::string& detail) {
        return "<SCRIPT>AjouterEvenement (\"" + pid + "\", \"Application\", \"" + prio + "\", \"" + infos +
               "\", \"" + detail + "\", \"";
    };
    size_t lancement = j.find(ligne("Informations", "Lancement application", "Lancement de l\\'application"));
    size_t anomalie = j.find(
        ligne("Anomalie", "Application Exception", "EInvalidOperation - message \\\"fautif\\\" - 00000000"));
    size_t arret = j.find(ligne("Informations", "Arrêt application", "Arrêt de l\\'application"));
    EXPECT_EQ(lancement, 0u) << j;
    EXPECT_GT(j.find(ligne("Avertissement", "avant", "le lancement")), lancement) << j;
    EXPECT_NE(anomalie, std::string::npos) << j;
    EXPECT_NE(arret, std::string::npos) << j;
    EXPECT_LT(anomalie, arret);
    EXPECT_EQ(g_systemeServeurTlx.front(), "10:Application\nLancement application\nLancement de l'application");
    EXPECT_EQ(g_systemeServeurTlx.back(), "10:Application\nArrêt application\nArrêt de l'application");
    EXPECT_FALSE(GetJournauxEvenements()); // removed by the shutdown
}

// Running with every event lost would hide what happens: the start fails, and says why on the
// standard error and in the system log.
TEST_F(ApplicationServeurTlx, AJournalFolderThatCannotBeMadeStopsTheStart) {
    fs::create_directories(donnees);
    std::ofstream(donnees / "fichier") << "x";
    setenv("XDG_DATA_HOME", (donnees / "fichier").c_str(), 1);
    std::vector<String> erreurs;
    TApplicationQt::DefinirSortieMessages([&](const String& ATexte, TApplicationQt::TypeBoite AType) {
        if (AType == TApplicationQt::mbErreur) erreurs.push_back(ATexte);
    });
    auto app = CreerApplication<TApplicationServeurTlx>();
    app->Executer();
    EXPECT_EQ(CodeSortie(), 1);
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0].rfind(u"Le dossier du journal d'évènements ", 0), 0u);
    ASSERT_FALSE(g_systemeServeurTlx.empty());
    EXPECT_NE(g_systemeServeurTlx.front().find(ToUtf8(erreurs[0])), std::string::npos);
}

// Two servers hold both places: a third ends, with the start's line from a shell (no box),
// silently as a service.
TEST_F(ApplicationServeurTlx, AThirdServerOnTheMachineEnds) {
    for (bool service : {false, true}) {
        SCOPED_TRACE(service);
        DefinirParametresProcessus(service ? std::vector<String>{u"/opt/tlx/tlxserveur", u"-svc"}
                                           : std::vector<String>{u"/opt/tlx/tlxserveur"});
        RecreerServiceNTVeltrane();
        DefinirCodeSortie(0);
        ASSERT_EQ(platform::HoldInstance("tlxserveur"), platform::InstanceLock::Held);
        ASSERT_EQ(platform::HoldInstance("tlxserveur2"), platform::InstanceLock::Held);
        std::vector<String> erreurs;
        TApplicationQt::DefinirSortieMessages([&](const String& ATexte, TApplicationQt::TypeBoite AType) {
            if (AType == TApplicationQt::mbErreur) erreurs.push_back(ATexte);
        });
        ServiceNTVeltrane().FTexteEnService.clear();
        auto app = CreerApplication<TApplicationServeurTlx>();
        app->Executer();
        EXPECT_EQ(CodeSortie(), 1);
        EXPECT_EQ(erreurs, std::vector<String>{});
        const String ligne = ServiceNTVeltrane().FTexteEnService;
        if (service) {
            EXPECT_EQ(ligne, u"");
        } else {
            EXPECT_EQ(ligne.rfind(u"tlxserveur : aucune base en service : Cette application ne peut être lancée que 2 "
                                  u"fois sur ce poste, données dans ", 0), 0u) << ToUtf8(ligne);
        }
        platform::ReleaseInstances();
        qt.reset();
        qt = std::make_unique<TApplicationQt>(argc, argv);
    }
}

// The parameters file beside the executable is optional; one whose root has no VERSION is
// reported.
TEST_F(ApplicationServeurTlx, TheParametersFileNeedsAVersion) {
    fs::create_directories(donnees);
    const fs::path f = donnees / "TLX2012.xcfg";
    auto app = CreerApplication<TApplicationServeurTlx>();
    EXPECT_EQ(app->LireFichierParametres(FromUtf8(f.string())), u"");
    std::ofstream(f) << "<PARAMETRES VERSION=\"3\"><OPTIONS/></PARAMETRES>";
    EXPECT_EQ(app->LireFichierParametres(FromUtf8(f.string())), u"");
    std::ofstream(f) << "<PARAMETRES><OPTIONS/></PARAMETRES>";
    EXPECT_EQ(app->LireFichierParametres(FromUtf8(f.string())), u"XMLParam Erreur lecture version");
    std::ofstream(f) << "<PARAMETRES";
    EXPECT_NE(app->LireFichierParametres(FromUtf8(f.string())), u"");

    // What the options write reads back without an error.
    TDocumentXML document = TDocumentXML::Creer();
    TNoeudXML racine = document.CreateElement(u"PARAMETRES");
    document.SetDocumentElement(racine);
    racine.SetAttribute(u"VERSION", u"1");
    String erreur = u"?";
    app->EcrireOptions(racine, erreur);
    EXPECT_EQ(erreur, u"");
    EXPECT_EQ(racine.SelectNodes(u"OPTIONS").size(), 1u);
    document.Save(FromUtf8(f.string()));
    EXPECT_EQ(app->LireFichierParametres(FromUtf8(f.string())), u"");
}

TEST_F(ApplicationServeurTlx, TheConfigurationModeIsAskedForExactly) {
    char prog[] = "tlxserveur", config[] = "CONFIG_ADMIN_WINDOWS", minuscules[] = "config_admin_windows";
    char* exact[] = {prog, config, nullptr};
    char* autre[] = {prog, minuscules, nullptr};
    EXPECT_TRUE(ModeConfigurationDemande(2, exact));
    EXPECT_FALSE(ModeConfigurationDemande(2, autre));
    EXPECT_FALSE(ModeConfigurationDemande(1, exact));
}

} // namespace
