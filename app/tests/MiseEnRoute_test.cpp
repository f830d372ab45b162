// What a newcomer meets of the executable: its help names the environment it reads and where
// this start's files would be; the installation gives the systemd unit the super user's first
// password through the manager (LoadCredential=, a file of root alone) and finds the picture
// codec module beside the executable, and reserves the server's ports; started with the manager's
// credentials folder, the server takes that password and serves its start base; a start that
// serves no base says which of its causes stopped it, and ends.

#include "app/tests/ServeurReel.h"
#include "platform/SystemdUnits.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/file.h>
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
    // Beside a unit folder of its own, the reservation of the ports never touches the system's.
    const fs::path ports = unites / "sysctl.d" / "60-TlxEssai-ports.conf";
    // The codec module lies beside the built server: nothing is said of it.
    EXPECT_EQ(sortie, "Au prochain démarrage de l'ordinateur TLX sera exécuté comme un service systemd.\nLe mot de "
                      "passe du superviseur (SPR) est dans " +
                          motDePasse.string() + ", que seul root peut lire : le service le prend à son premier "
                                                "démarrage.\nLe service garde ses données et ses paramètres dans "
                                                "/var/lib/TlxEssai/ : il y sert sa propre base, vide à son premier "
                                                "démarrage.\nSes ports, 49500 et 55200 tant que ses paramètres ne "
                                                "les changent pas, sont réservés (" +
                          ports.string() + ") : le système ne les donne plus à ses connexions sortantes, à partir de "
                                           "son prochain démarrage (ou de « sysctl --system »).\n");
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Lire(ports).ends_with("\nnet.ipv4.ip_local_reserved_ports = 49500,55200\n")) << Lire(ports);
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

// Each cause that leaves the start without a base in service has its own line, the one thing
// the start writes (what an administrator reads of a failed start, on the standard output and
// as the unit's status); the start asks nothing and ends by itself, with a failure's status.
TEST_F(ServeurBoutEnBout, EachCauseOfNoBaseInServiceHasItsOwnLineAndEndsTheStart) {
    const std::string donnees = ", données dans " + DossierDonnees().string() + "/";
    const fs::path parametres = Dossier / "config" / "Veltrane" / "TLX" / "SERVEUR" / "tlxserveur.xcfg";
    const std::string parametresEcrits = Lire(parametres);
    struct Cas {
        const char* Nom;
        std::vector<std::string> Environnement;
        std::vector<std::string> Commutateurs;
        std::function<void()> Preparer;
        std::string Ligne; // or its beginning, for the port taken
        int Code;
    };
    int ecoute = -1;
    // An X display that refuses every connection: a loopback port bound by the test, never listened on.
    const int affichageMort = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresseMorte = AdresseBoucleBoutEnBout(0);
    socklen_t taille = sizeof adresseMorte;
    ASSERT_EQ(bind(affichageMort, reinterpret_cast<sockaddr*>(&adresseMorte), sizeof adresseMorte), 0);
    ASSERT_EQ(getsockname(affichageMort, reinterpret_cast<sockaddr*>(&adresseMorte), &taille), 0);
    const std::string display = "127.0.0.1:" + std::to_string(ntohs(adresseMorte.sin_port) - 6000);
    const std::string waylandAbsent = (Dossier / "wayland-0").string();
    const Cas cas[] = {
        {"no password given", {"TLX_FICHIER_MOT_DE_PASSE_SPR="}, {}, [] {},
         "tlxserveur : aucune base en service : le superviseur (SPR) n'a pas de mot de passe : donnez-lui le "
         "premier dans un fichier que vous seul pouvez lire, nommé par TLX_FICHIER_MOT_DE_PASSE_SPR, ou, pour le "
         "service systemd, par son identifiant mot-de-passe-spr (LoadCredential=)" + donnees,
         1},
        {"a password others may read",
         {},
         {},
         [&] { fs::permissions(Dossier / "spr", fs::perms::others_read, fs::perm_options::add); },
         "tlxserveur : aucune base en service : le superviseur (SPR) n'a pas de mot de passe : le fichier " +
             (Dossier / "spr").string() + " est absent, vide ou lisible par d'autres utilisateurs" + donnees,
         1},
        {"a start base that cannot be read",
         {},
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
             " n'a pas pu être lue (voir le journal des évènements)" + donnees,
         1},
        {"a start base whose loading is switched off",
         {},
         {},
         [&] {
             std::string texte = parametresEcrits;
             texte.insert(texte.rfind("</ROOT>"), "<ParametresBaseDemarrage VERSION=\"1\"><ChargementBase>false"
                                                  "</ChargementBase><NomBase>" +
                                                      (Dossier / "absente.tlx").string() +
                                                      "</NomBase></ParametresBaseDemarrage>");
             std::ofstream(parametres) << texte;
         },
         "tlxserveur : aucune base en service : le chargement de la base de démarrage " +
             (Dossier / "absente.tlx").string() +
             " est désactivé (ChargementBase de la section ParametresBaseDemarrage des paramètres)" + donnees,
         1},
        {"its TCP port taken",
         {},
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
         "tlxserveur : aucune base en service : le serveur ne peut pas écouter : ",
         1},
        // A regular file where the data folder would be: no account, root included, can write there.
        {"a data folder that cannot be written",
         {"XDG_DATA_HOME=" + (Dossier / "fichier").string()},
         {},
         [&] { std::ofstream(Dossier / "fichier") << "x"; },
         "tlxserveur : aucune base en service : le dossier des données ne peut pas être écrit : donnez-vous le droit "
         "d'y écrire, ou choisissez-en un autre (XDG_DATA_HOME), données dans " +
             (Dossier / "fichier" / "Veltrane").string() + "/",
         1},
        // The fixture's environment holds no display: Qt is not asked for a platform it cannot start.
        {"window mode without a display",
         {},
         {"-fenetres"},
         [] {},
         "tlxserveur : le mode fenêtres demande un affichage, et ni DISPLAY ni WAYLAND_DISPLAY n'est défini : "
         "lancez-le d'une session graphique, ou sans -fenetres",
         2},
        // Named, and tried before Qt starts (which would abort).
        {"window mode on a display that does not answer",
         {"DISPLAY=" + display},
         {"-fenetres"},
         [] {},
         "tlxserveur : le mode fenêtres demande un affichage, et l'affichage DISPLAY=" + display +
             " ne répond pas : lancez-le d'une session graphique, ou sans -fenetres",
         2},
        {"window mode on a Wayland display without its socket",
         {"DISPLAY=" + display, "WAYLAND_DISPLAY=" + waylandAbsent},
         {"-fenetres"},
         [] {},
         "tlxserveur : le mode fenêtres demande un affichage, et ni DISPLAY=" + display + " ni WAYLAND_DISPLAY=" +
             waylandAbsent + " ne répond : lancez-le d'une session graphique, ou sans -fenetres",
         2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        fs::remove_all(Dossier / "data");
        std::ofstream(parametres) << parametresEcrits;
        fs::permissions(Dossier / "spr", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        c.Preparer();
        TProcessusServeurBoutEnBout serveur(Dossier, {}, c.Environnement, c.Commutateurs, TLX_SERVEUR, true);
        const std::string sortie = serveur.Reste();
        EXPECT_EQ(serveur.Attendre(), c.Code);
        ASSERT_TRUE(sortie.ends_with("\n")) << sortie;
        const std::string ligne = sortie.substr(0, sortie.size() - 1);
        EXPECT_EQ(ligne.find('\n'), std::string::npos) << "one line, and nothing else: " << sortie;
        EXPECT_EQ(ligne.find('?'), std::string::npos) << "no question: " << sortie;
        EXPECT_EQ(ligne.find(".,"), std::string::npos) << "a cause's full stop before the folder: " << sortie;
        if (ecoute >= 0) {
            EXPECT_EQ(ligne.substr(0, c.Ligne.size()), c.Ligne);
            EXPECT_NE(ligne.find(std::to_string(PortTcp)), std::string::npos) << ligne;
            EXPECT_TRUE(ligne.ends_with(donnees)) << ligne;
            close(ecoute);
            ecoute = -1;
        } else {
            EXPECT_EQ(ligne, c.Ligne);
        }
    }
    close(affichageMort);
}

// Two servers at most on a machine: a third ends at once, with the line every start that serves
// no base writes.
TEST_F(ServeurBoutEnBout, AThirdServerOfTheMachineSaysSoInItsLine) {
    TProcessusServeurBoutEnBout premier(Dossier);
    ASSERT_EQ(premier.Ligne(), LigneEnService());
    // The first holds the first place's lock file; the test takes the second place's.
    fs::path place;
    for (const auto& f : fs::directory_iterator(Dossier))
        if (f.path().filename().string().starts_with("Veltrane-")) place = f.path();
    ASSERT_FALSE(place.empty());
    const fs::path seconde = Dossier / (place.stem().string() + "2.lock");
    const int verrou = open(seconde.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(flock(verrou, LOCK_EX | LOCK_NB), 0);
    TProcessusServeurBoutEnBout troisieme(Dossier);
    EXPECT_EQ(troisieme.Reste(), "tlxserveur : aucune base en service : Cette application ne peut être lancée que 2 "
                                 "fois sur ce poste, données dans " +
                                     DossierDonnees().string() + "/\n");
    EXPECT_EQ(troisieme.Attendre(), 1);
    close(verrou);
    EXPECT_EQ(premier.Arreter(), 0);
}
