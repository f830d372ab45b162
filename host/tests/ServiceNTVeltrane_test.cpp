#include "host/ApplicationCommuneVeltrane.h"
#include "host/ApplicationQt.h"
#include "host/ParametresProcessus.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/SystemdUnits.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string g_messagesServiceNT;

// Every test works under a unit folder of its own, with the message boxes captured.
class ServiceNT : public ::testing::Test {
protected:
    void SetUp() override {
        racine =
            fs::temp_directory_path() / ("tlx-service-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(racine);
        setenv("TLX_SYSTEMD_UNIT_DIR", racine.c_str(), 1);
        setenv("TLX_SYSTEMD_CREDSTORE", (racine / "credstore").c_str(), 1);
        // Where it would be installed, whatever folder the tests run from.
        TServiceControlManager::DefinirExecutableService(u"/opt/tlx/tlxserveur");
        g_messagesServiceNT.clear();
        DefinirCodeSortie(0);
        TApplicationQt::DefinirSortieMessages(
            [](const String& t, TApplicationQt::TypeBoite) { g_messagesServiceNT += ToUtf8(t) + "|"; });
    }
    void TearDown() override {
        TApplicationQt::DefinirSortieMessages(nullptr);
        platform::systemd::SetStateQuery(nullptr);
        platform::systemd::SetManageCheck(nullptr);
        TServiceControlManager::DefinirExecutableService(String());
        unsetenv("TLX_SYSTEMD_UNIT_DIR");
        unsetenv("TLX_SYSTEMD_CREDSTORE");
        fs::remove_all(racine);
    }
    // Runs the command line's service verbs as the program would.
    int32_t Commande(std::vector<String> AParametres) {
        AParametres.insert(AParametres.begin(), u"/opt/tlx/tlxserveur");
        DefinirParametresProcessus(std::move(AParametres));
        RecreerServiceNTVeltrane();
        auto app = CreerApplication<TApplicationCommuneVeltrane>();
        return app->TraiterCommutateursServiceNT();
    }
    std::string Unite(const std::string& nom) {
        std::ifstream in(racine / (nom + ".service"));
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string ExecStart(const std::string& nom) {
        auto u = platform::systemd::ReadService(nom);
        return u ? u->ExecStart : "<absent>";
    }
    fs::path MotDePasse(const std::string& nom) const { return racine / "credstore" / (nom + ".mot-de-passe-spr"); }
    // The message of an installation: the product's, then where the super user's password is.
    std::string Installe(const std::string& produit, const std::string& nom) const {
        return "Au prochain démarrage de l'ordinateur " + produit + " sera exécuté comme un service systemd.\nLe "
               "mot de passe du superviseur (SPR) est dans " + MotDePasse(nom).string() +
               ", que seul root peut lire : le service le prend à son premier démarrage.\nLe service garde ses données "
               "et ses paramètres dans /var/lib/" + nom + "/ : il y sert sa propre base, vide à son premier "
               "démarrage.|";
    }
    fs::path racine;
};

TEST_F(ServiceNT, InstallWritesTheUnitWithTheExtraParameters) {
    EXPECT_EQ(Commande({u"-InstallerServiceNT", u"-Identifiant", u"Tlx1", u"-Titre", u"TLX 1", u"-Descriptif",
                        u"Serveur de test", u"-Groupe", u"TLX", u"-NomApplication", u"TLX Serveur",
                        u"-UnitTests", u"-DllConvBase", u"/opt/conv 1.so"}),
              1);
    EXPECT_EQ(g_messagesServiceNT, Installe("TLX Serveur", "Tlx1"));
    EXPECT_EQ(CodeSortie(), 0);
    EXPECT_EQ(ExecStart("Tlx1"), "\"/opt/tlx/tlxserveur\" \"-UnitTests\" \"-DllConvBase\" \"/opt/conv 1.so\" -svc");
    auto u = platform::systemd::ReadService("Tlx1");
    EXPECT_EQ(u->DisplayName, "Veltrane - TLX 1");
    EXPECT_EQ(u->Description, "Serveur de test");
    EXPECT_EQ(u->Group, "TLX");
    // Room for the network server's connections: its ceiling of unauthenticated ones and more.
    EXPECT_NE(Unite("Tlx1").find("\nLimitNOFILE=65536\n"), std::string::npos);
    // The super user's first password: drawn into a file of root alone, passed by the manager.
    EXPECT_NE(Unite("Tlx1").find("\nLoadCredential=mot-de-passe-spr:" + MotDePasse("Tlx1").string() + "\n"),
              std::string::npos);
    struct stat etat {};
    ASSERT_EQ(lstat(MotDePasse("Tlx1").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0400u);
    EXPECT_EQ(fs::file_size(MotDePasse("Tlx1")), 13u) << "twelve characters and a line feed";
    EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(u"Tlx1"));

    // Over an existing unit: said, and the unit left as it was.
    const std::string unite = Unite("Tlx1");
    g_messagesServiceNT.clear();
    EXPECT_EQ(Commande({u"-InstallerServiceNT", u"-Identifiant", u"Tlx1", u"-Titre", u"Autre", u"-Descriptif", u"d",
                        u"-NomApplication", u"TLX Serveur"}),
              1);
    EXPECT_EQ(g_messagesServiceNT, "Le service Tlx1 existe déjà (" + (racine / "Tlx1.service").string() +
                                       ") : supprimez-le d'abord (-DesinstallerServiceNT -Identifiant Tlx1).|");
    EXPECT_EQ(CodeSortie(), 1);
    EXPECT_EQ(Unite("Tlx1"), unite);
    DefinirCodeSortie(0);

    g_messagesServiceNT.clear();
    EXPECT_EQ(Commande({u"-DesinstallerServiceNT", u"-Identifiant", u"Tlx1", u"-NomApplication",
                        u"TLX Serveur", u"-uninstall"}),
              1);
    EXPECT_EQ(g_messagesServiceNT, "");
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(u"Tlx1"));
    EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"Tlx1"), 0u);
}

TEST_F(ServiceNT, VerbsAndTheirMissingParameters) {
    struct Cas {
        std::vector<String> ligne;
        std::string messages;
        int32_t code;
    } cas[] = {
        {{u"-InstallerServiceNT", u"-Identifiant", u"S", u"-Descriptif", u"d", u"-NomApplication", u"N"},
         "Paramètre \"Titre\" manquant|",
         2},
        {{u"-InstallerServiceNT", u"-Identifiant", u"-Titre", u"T", u"-Descriptif", u"d", u"-NomApplication",
          u"N"},
         "« -Titre » ne peut pas nommer une unité systemd : des lettres, des chiffres et « :_.- » seulement, au "
         "plus 200 caractères, sans « - » ni « . » en tête.|",
         1}, // "-Titre" is the identifier, which no unit may have
        {{u"-InstallerServiceNT", u"-Identifiant"}, "Paramètre \"Identifiant\" manquant|", 2},
        {{u"-DesinstallerServiceNT", u"-Identifiant", u"S", u"-NomApplication", u"N"},
         "Il n'existe pas de service S (" + (racine / "S.service").string() + ").|",
         1}, // nothing to remove; no title or description needed
        {{u"-DesinstallerServicesNTVeltrane"}, "Paramètre \"Critere\" manquant|", 2},
        {{u"-Inconnu", u"-InstallerServiceNT"},
         "Paramètre \"-Inconnu\" inconnu sur la ligne de commande\n« tlxserveur --help » donne la liste des "
         "commutateurs.|",
         2},
        {{u"-InstallerServiceNT", u"-Identifiant", u"../evil", u"-Titre", u"T", u"-Descriptif", u"d",
          u"-NomApplication", u"N"},
         "« ../evil » ne peut pas nommer une unité systemd : des lettres, des chiffres et « :_.- » seulement, au "
         "plus 200 caractères, sans « - » ni « . » en tête.|",
         1},
        // A file the service would write where it cannot see it: the unit would start, then fail.
        {{u"-InstallerServiceNT", u"-Identifiant", u"S", u"-Titre", u"T", u"-Descriptif", u"d", u"-NomApplication",
          u"N", u"-logerreurbase", u"/tmp/erreurs-base.txt"},
         "Le service ne verrait pas /tmp/erreurs-base.txt : /tmp et /var/tmp lui sont propres (PrivateTmp=), "
         "/home, /root et /run/user lui sont cachés (ProtectHome=). Placez ce fichier ailleurs, par exemple sous "
         "/opt ou /srv.|",
         1},
    };
    for (auto& c : cas) {
        SCOPED_TRACE(c.messages);
        g_messagesServiceNT.clear();
        DefinirCodeSortie(0);
        EXPECT_EQ(Commande(c.ligne), 1);
        EXPECT_EQ(g_messagesServiceNT, c.messages);
        EXPECT_EQ(CodeSortie(), c.code);
    }
    EXPECT_FALSE(fs::exists(racine.parent_path() / "evil.service"));
    EXPECT_FALSE(fs::exists(racine / "S.service"));
    EXPECT_FALSE(fs::exists(racine / "credstore"));
    g_messagesServiceNT.clear();
    EXPECT_EQ(Commande({u"-UnitTests", u"--", u"-InstallerServiceNT"}), 0); // no verb: the server runs
    EXPECT_EQ(g_messagesServiceNT, "");
}

TEST_F(ServiceNT, RemovalWinsOverInstallation) {
    ASSERT_EQ(Commande({u"-InstallerServiceNT", u"-Identifiant", u"S", u"-Titre", u"T", u"-Descriptif", u"d",
                        u"-NomApplication", u"N", u"-install"}),
              1);
    EXPECT_EQ(g_messagesServiceNT, "");
    EXPECT_EQ(Commande({u"-InstallerServiceNT", u"-DesinstallerServiceNT", u"-Identifiant", u"S",
                        u"-NomApplication", u"N"}),
              1);
    EXPECT_EQ(g_messagesServiceNT,
              "Au prochain démarrage de l'ordinateur N ne sera plus exécuté comme un service systemd.|");
    EXPECT_EQ(ExecStart("S"), "<absent>");
}

TEST_F(ServiceNT, AProcessStartedAsAServiceDoesNotInstall) {
    DefinirParametresProcessus({u"/opt/tlx/tlxserveur", u"/Svc"});
    RecreerServiceNTVeltrane();
    TServiceNTVeltrane& s = ServiceNTVeltrane();
    EXPECT_TRUE(s.FEstLance);
    s.SetIdentifiant(u"S");
    s.SetTitre(u"T");
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(s));
    EXPECT_FALSE(fs::exists(racine / "S.service"));
}

uint32_t EtatLance(const std::string&) {
    return platform::systemd::StateRunning;
}

TEST_F(ServiceNT, SearchAndRemovalByCriterion) {
    TServiceNTVeltrane s(false);
    auto installer = [&](const char16_t* id, const char16_t* titre) {
        s.SetIdentifiant(id);
        s.SetTitre(titre);
        ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(s));
    };
    installer(u"A", u"TLX Serveur 220 1");
    installer(u"B", u"TLX Relais");
    platform::systemd::ServiceUnit autre;
    autre.Name = "C";
    autre.DisplayName = "Autre service";
    autre.ExecStart = "/usr/bin/autre";
    ASSERT_TRUE(platform::systemd::InstallService(autre));

    std::vector<String> idents, titres;
    EXPECT_TRUE(TServiceControlManager::ChercherServicesVeltrane(idents, titres, u"Serveur", u""));
    EXPECT_EQ(idents, std::vector<String>{u"A"});
    EXPECT_EQ(titres, std::vector<String>{u"Veltrane - TLX Serveur 220 1"});
    idents.clear();
    titres.clear();
    EXPECT_FALSE(
        TServiceControlManager::ChercherServicesVeltrane(idents, titres, u"serveur", u"")); // case counts
    // The executable matches in any letter case, quoted as the unit writes it.
    EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceVeltrane(u"", u"/OPT/TLX/TLXSERVEUR"));
    EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceVeltrane(u"", u"/usr/bin/autre"));
    EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceVeltrane());

    String message;
    TServiceControlManager::DesinstallerServicesVeltrane(u"TLX", message);
    EXPECT_EQ(
        message,
        u"Le service Veltrane - TLX Serveur 220 1 a été supprimé, son unité systemd n'existe plus.\r\nLe "
        u"service Veltrane - TLX Relais a été supprimé, son unité systemd n'existe plus.");
    EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceVeltrane());

    installer(u"A", u"TLX Serveur 220 1");
    platform::systemd::SetStateQuery(EtatLance); // a service that stays running
    TServiceControlManager::DesinstallerServicesVeltrane(u"", message);
    EXPECT_EQ(message, u"Le service Veltrane - TLX Serveur 220 1 est lancé ...");
}

TEST_F(ServiceNT, TheAdministrationsVerbsNeedTheRightToManageServices) {
    DefinirParametresProcessus({u"/opt/tlx/tlxserveur"});
    RecreerServiceNTVeltrane();
    auto app = CreerApplication<TApplicationCommuneVeltrane>();
    app->SetIdentifiantServiceNT(u"S");
    app->SetTitreServiceNT(u"TLX 1");
    const std::string refus = "L'installation et la suppression des services systemd nécessitent les droits "
                              "d'administrateur (root).|";

    platform::systemd::SetManageCheck([] { return false; });
    app->InstallerServiceNT();
    EXPECT_EQ(g_messagesServiceNT, refus);
    EXPECT_EQ(CodeSortie(), 1);
    EXPECT_FALSE(fs::exists(racine / "S.service"));

    platform::systemd::SetManageCheck(nullptr); // the test's own folder may be written
    g_messagesServiceNT.clear();
    DefinirCodeSortie(0);
    app->InstallerServiceNT();
    EXPECT_EQ(g_messagesServiceNT, Installe("tlxserveur", "S"));
    EXPECT_TRUE(fs::exists(racine / "S.service"));

    platform::systemd::SetManageCheck([] { return false; });
    g_messagesServiceNT.clear();
    app->DesinstallerServiceNT();
    app->DesinstallerServicesNTVeltrane(u"TLX");
    EXPECT_EQ(g_messagesServiceNT, refus + refus);
    EXPECT_TRUE(fs::exists(racine / "S.service"));

    platform::systemd::SetManageCheck(nullptr);
    g_messagesServiceNT.clear();
    app->DesinstallerServicesNTVeltrane(u"TLX");
    EXPECT_EQ(g_messagesServiceNT, "Le service Veltrane - TLX 1 a été supprimé, son unité systemd n'existe plus.|");
    EXPECT_FALSE(fs::exists(racine / "S.service"));

    // The verbs of the command line, for a named service too.
    platform::systemd::SetManageCheck([] { return false; });
    const std::vector<String> installation{u"-InstallerServiceNT",
                                           u"-Identifiant",
                                           u"S",
                                           u"-Titre",
                                           u"T",
                                           u"-Descriptif",
                                           u"d",
                                           u"-NomApplication",
                                           u"N"};
    const std::vector<String> suppression{u"-DesinstallerServiceNT", u"-Identifiant", u"S",
                                          u"-NomApplication", u"N"};
    for (const auto& ligne : {installation, suppression}) {
        g_messagesServiceNT.clear();
        DefinirCodeSortie(0);
        EXPECT_EQ(Commande(ligne), 1);
        EXPECT_EQ(g_messagesServiceNT, refus);
        EXPECT_EQ(CodeSortie(), 1);
        EXPECT_FALSE(fs::exists(racine / "S.service"));
    }
}

// A file the program loads from beside its executable, missing there: the installation says
// where it must go.
TEST_F(ServiceNT, AMissingNeighbourOfTheExecutableIsNamed) {
    DeclarerVoisinExecutable("tlx_module_essai.so", u"le module d'essai");
    EXPECT_EQ(Commande({u"-InstallerServiceNT", u"-Identifiant", u"S", u"-Titre", u"T", u"-Descriptif", u"d",
                        u"-NomApplication", u"N"}),
              1);
    RetirerVoisinExecutable("tlx_module_essai.so");
    const std::string installe = Installe("N", "S");
    EXPECT_EQ(g_messagesServiceNT, installe.substr(0, installe.size() - 1) +
                                       "\nAttention : tlx_module_essai.so (le module d'essai) manque à côté de "
                                       "l'exécutable : copiez-le dans /opt/tlx, sans quoi le service ne le "
                                       "trouvera pas.|");
    EXPECT_TRUE(fs::exists(racine / "S.service"));
}

// The ports the server declares are reserved with the unit and freed with it: the message says
// where, and that the system takes them from its next boot.
TEST_F(ServiceNT, TheDeclaredPortsAreReservedWithTheUnit) {
    DeclarerPortsService({49500, 55200});
    const std::vector<String> installation{u"-InstallerServiceNT", u"-Identifiant", u"S", u"-Titre", u"T",
                                           u"-Descriptif", u"d", u"-NomApplication", u"N"};
    EXPECT_EQ(Commande(installation), 1);
    DeclarerPortsService({});
    const fs::path ports = racine / "sysctl.d" / "60-S-ports.conf";
    const std::string installe = Installe("N", "S");
    EXPECT_EQ(g_messagesServiceNT, installe.substr(0, installe.size() - 1) +
                                       "\nSes ports, 49500 et 55200 tant que ses paramètres ne les changent pas, sont "
                                       "réservés (" + ports.string() + ") : le système ne les donne plus à ses "
                                       "connexions sortantes, à partir de son prochain démarrage (ou de « sysctl "
                                       "--system »).|");
    std::ifstream in(ports);
    const std::string texte{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(texte.ends_with("\nnet.ipv4.ip_local_reserved_ports = 49500,55200\n")) << texte;
    EXPECT_EQ(Commande({u"-DesinstallerServiceNT", u"-Identifiant", u"S", u"-NomApplication", u"N"}), 1);
    EXPECT_FALSE(fs::exists(ports));
    EXPECT_FALSE(fs::exists(racine / "S.service"));
}

} // namespace
