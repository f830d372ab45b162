// What a newcomer meets of the executable: its help names the environment it reads and where
// this start's files would be; the installation gives the systemd unit the super user's first
// password through the manager (LoadCredential=, a file of root alone) and finds the picture
// codec module beside the executable; started with the manager's credentials folder, the server
// takes that password and serves its start base; a start that serves no base says which of its
// causes stopped it.

#include "app/tests/ServeurReel.h"
#include "platform/SystemdUnits.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

using namespace essai_reel;

namespace {

// The executable run with the switches, its environment that alone; its output and exit status.
std::pair<std::string, int> Executer(const std::vector<std::string>& AEnvironnement, const std::string& ASwitches) {
    std::string commande = "env -i";
    for (const std::string& v : AEnvironnement) commande += " '" + v + "'";
    commande += std::string(" '") + TLX_SERVEUR + "' " + ASwitches + " 2>&1";
    std::string sortie;
    FILE* f = popen(commande.c_str(), "r");
    if (!f) return {"", -1};
    std::array<char, 512> tampon;
    while (fgets(tampon.data(), int(tampon.size()), f)) sortie += tampon.data();
    const int etat = pclose(f);
    return {sortie, WIFEXITED(etat) ? WEXITSTATUS(etat) : -1};
}

std::string Lire(const fs::path& AFichier) {
    std::ifstream f(AFichier);
    return {std::istreambuf_iterator<char>(f), {}};
}

} // namespace

TEST_F(ServeurBoutEnBout, TheHelpNamesTheEnvironmentAndWhereThisStartsFilesAre) {
    const auto [aide, code] = Executer({"PATH=/usr/bin:/bin", "HOME=" + Dossier.string(),
                                        "XDG_DATA_HOME=" + (Dossier / "data").string(),
                                        "XDG_CONFIG_HOME=" + (Dossier / "config").string()},
                                       "--help");
    EXPECT_EQ(code, 0) << aide;
    EXPECT_NE(aide.find("\n  TLX_FICHIER_MOT_DE_PASSE_SPR "), std::string::npos) << aide;
    EXPECT_TRUE(aide.ends_with("\nFichier des paramètres : " +
                               (Dossier / "config" / "Veltrane" / "TLX" / "SERVEUR" / "tlxserveur.xcfg").string() +
                               "\n  (les ports : PortTCP et PortUDP de sa section ParametresConnexionServeur, changés "
                               "le serveur arrêté)\nDonnées : " + DossierDonnees().string() + "/\n"))
        << aide;
    EXPECT_FALSE(fs::exists(Dossier / "data")) << "the help creates nothing";
}

TEST_F(ServeurBoutEnBout, TheInstalledUnitGivesTheSuperUserHisFirstPasswordThroughTheManager) {
    if (platform::systemd::HiddenFromService(TLX_SERVEUR))
        GTEST_SKIP() << "the build tree lies where a service could not run the server";
    const fs::path unites = Dossier / "unites", coffre = Dossier / "credstore";
    const auto [sortie, code] = Executer(
        {"PATH=/usr/bin:/bin", "HOME=" + Dossier.string(), "TLX_LOCK_DIR=" + Dossier.string(),
         "TLX_SYSTEMD_UNIT_DIR=" + unites.string(), "TLX_SYSTEMD_CREDSTORE=" + coffre.string()},
        "-InstallerServiceNT -Identifiant TlxEssai -Titre Essai -Descriptif Serveur -NomApplication TLX");
    const fs::path motDePasse = coffre / "TlxEssai.mot-de-passe-spr";
    // The codec module lies beside the built server: nothing is said of it.
    EXPECT_EQ(sortie, "Au prochain démarrage de l'ordinateur TLX sera exécuté comme un service systemd.\nLe mot de "
                      "passe du superviseur (SPR) est dans " +
                          motDePasse.string() + ", que seul root peut lire : le service le prend à son premier "
                                                "démarrage.\n");
    EXPECT_EQ(code, 0);
    const std::string unite = Lire(unites / "TlxEssai.service");
    EXPECT_NE(unite.find("\nLoadCredential=mot-de-passe-spr:" + motDePasse.string() + "\n"), std::string::npos);
    EXPECT_NE(unite.find("\nStateDirectory=TlxEssai\n"), std::string::npos);
    EXPECT_EQ(unite.find("ConfigurationDirectory="), std::string::npos);
    struct stat etat {};
    ASSERT_EQ(lstat(motDePasse.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0400u);

    // Started as the manager starts it: the credential copied into a folder of the service alone,
    // named by $CREDENTIALS_DIRECTORY.
    const fs::path credentials = Dossier / "credentials";
    fs::create_directories(credentials);
    fs::permissions(credentials, fs::perms::owner_all, fs::perm_options::replace);
    fs::copy_file(motDePasse, credentials / "mot-de-passe-spr");
    std::string secret = Lire(motDePasse);
    secret.pop_back(); // its line feed
    TProcessusServeurBoutEnBout serveur(
        Dossier, {}, {"TLX_FICHIER_MOT_DE_PASSE_SPR=", "CREDENTIALS_DIRECTORY=" + credentials.string()});
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    EXPECT_EQ(NouveauClient().SeConnecter(u"SPR", FromUtf8(secret), DemandeModif), AutoriseModif);
    EXPECT_FALSE(JournalContient(secret)) << "the password is never journalled";
    EXPECT_EQ(serveur.Arreter(), 0);
}

// Each cause that leaves the start without a base in service has its own line: what an
// administrator reads of a failed start, on the standard output and as the unit's status.
TEST_F(ServeurBoutEnBout, EachCauseOfNoBaseInServiceHasItsOwnLine) {
    const std::string donnees = ", données dans " + DossierDonnees().string() + "/";
    const fs::path parametres = Dossier / "config" / "Veltrane" / "TLX" / "SERVEUR" / "tlxserveur.xcfg";
    const std::string parametresEcrits = Lire(parametres);
    struct Cas {
        const char* Nom;
        std::vector<std::string> Environnement;
        std::function<void()> Preparer;
        std::string Debut; // of the line, its folder aside
    };
    int ecoute = -1;
    const Cas cas[] = {
        {"no password given", {"TLX_FICHIER_MOT_DE_PASSE_SPR="}, [] {},
         "tlxserveur : aucune base en service : le superviseur (SPR) n'a pas de mot de passe : donnez-lui le "
         "premier dans un fichier que vous seul pouvez lire, nommé par TLX_FICHIER_MOT_DE_PASSE_SPR, ou, pour le "
         "service systemd, par son identifiant mot-de-passe-spr (LoadCredential=)" + donnees},
        {"a password others may read",
         {},
         [&] { fs::permissions(Dossier / "spr", fs::perms::others_read, fs::perm_options::add); },
         "tlxserveur : aucune base en service : le superviseur (SPR) n'a pas de mot de passe : le fichier " +
             (Dossier / "spr").string() + " est absent, vide ou lisible par d'autres utilisateurs" + donnees},
        {"a start base that cannot be read",
         {},
         [&] {
             std::string texte = parametresEcrits;
             texte.insert(texte.rfind("</ROOT>"), "<ParametresBaseDemarrage VERSION=\"1\"><ChargementBase>true"
                                                  "</ChargementBase><NomBase>" +
                                                      (Dossier / "absente.tlx").string() +
                                                      "</NomBase></ParametresBaseDemarrage>");
             std::ofstream(parametres) << texte;
         },
         "tlxserveur : aucune base en service : la base de démarrage " + (Dossier / "absente.tlx").string() +
             " n'a pas pu être lue (voir le journal des évènements)" + donnees},
        {"its TCP port taken",
         {},
         [&] {
             ecoute = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
             sockaddr_in a{};
             a.sin_family = AF_INET;
             a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
             a.sin_port = htons(PortTcp);
             ASSERT_EQ(bind(ecoute, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
             ASSERT_EQ(listen(ecoute, 1), 0);
         },
         "tlxserveur : aucune base en service : le serveur ne peut pas écouter : "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        fs::remove_all(Dossier / "data");
        std::ofstream(parametres) << parametresEcrits;
        fs::permissions(Dossier / "spr", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        c.Preparer();
        TProcessusServeurBoutEnBout serveur(Dossier, {}, c.Environnement);
        const std::string ligne = serveur.Ligne();
        EXPECT_EQ(ligne.substr(0, c.Debut.size()), c.Debut);
        if (ecoute >= 0) {
            EXPECT_NE(ligne.find(std::to_string(PortTcp)), std::string::npos) << ligne;
            EXPECT_TRUE(ligne.ends_with(donnees)) << ligne;
        } else {
            EXPECT_EQ(ligne, c.Debut);
        }
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    close(ecoute);
}
