// The administration window of the real executable, on a real X server, used as a person uses
// it: the mouse and the keyboard through the X server, what it shows read off the screen, what
// it changes checked where it lands (the ports the server listens on, the files it writes, a
// client of the project's classes). The places clicked are those of the window's own layout,
// relative to its corner; the menus are walked with the keyboard, as their items are reached
// whatever the fonts. Each step saves the screen in captures-bureau/ beside the test program.

#include "app/tests/ServeurReel.h"
#include "app/tests/bureau/EcranXvfb.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <set>

namespace {

using namespace essai_reel;
using namespace std::chrono_literals;

// Whether something accepts connections on the loopback port.
bool PortEcoute(uint16_t APort) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = AdresseBoucleBoutEnBout(APort);
    const bool ouvert = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ouvert;
}

// A free loopback port above both the system's outgoing ports and the range the window warns
// about (below 49152).
uint16_t PortLibreHaut() {
    for (uint16_t port = 61000 + uint16_t(getpid() % 4000); port < 65535; ++port) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = AdresseBoucleBoutEnBout(port);
        const bool libre = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        if (libre) return port;
    }
    return 0;
}

// The causes of the disconnections a client is told of (the server's CM_DECONNEXION).
class TDeconnexionsRecues {
public:
    explicit TDeconnexionsRecues(TClientServeurEssai& AClient) {
        TXiOrdreReseau& table = AClient.Point.CommunicationTcp()->TableOrdreReseau();
        for (uint32_t n : table)
            if (static_cast<const TypeOrdreReseau*>(table.RecordDe(n))->OrdreID == CM_DECONNEXION) {
                table.Retirer(n);
                break;
            }
        AClient.Point.CommunicationTcp()->DefinirOrdreReseau(CM_DECONNEXION, u"CM_DECONNEXION", TailleSignalDeconnexion,
                                                             TailleSignalDeconnexion,
                                                             Methode<&TDeconnexionsRecues::Recevoir>(this));
    }
    std::vector<TypeModeDeconnexionApplicatif> Causes;

private:
    bool Recevoir(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void* AParametre, uint32_t) {
        Causes.push_back(static_cast<const TypeSignalDeconnexion*>(AParametre)->Cause);
        return true;
    }
};
// Until the client is told of a disconnection.
bool AttendreDeconnexion(const TDeconnexionsRecues& ARecues) {
    return AttendreQue([&] {
        essaitcp::Traiter(5);
        return !ARecues.Causes.empty();
    });
}

// Where things are in the administration window, from its corner (its layout is fixed).
struct TPoint {
    int X, Y;
};
constexpr TPoint cMenuFichier{30, 40};
constexpr TPoint cMenuAide{137, 40};
// The lock button, at the right end of the tabs' strip.
constexpr TPoint cBoutonVerrou{812, 210};
constexpr TPoint cBoutonActivation{752, 69};
constexpr TPoint cOngletConnexion{458, 210};
constexpr TPoint cOngletConnectes{620, 210};
constexpr TPoint cPortTcp{200, 400};
// The list of the connected users' page.
constexpr int cListeX = 22, cListeY = 290, cListeLargeur = 820, cListeHauteur = 440;

class FenetreReelle : public ServeurBoutEnBout {
protected:
    void SetUp() override {
        ServeurBoutEnBout::SetUp();
        if (!Ecran.Pret()) {
            if (Ecran.SansServeurX()) GTEST_SKIP() << "pas de serveur X virtuel ici : " << Ecran.Motif();
            FAIL() << Ecran.Motif();
        }
        fs::create_directories(Dossier / "run");
        fs::permissions(Dossier / "run", fs::perms::owner_all, fs::perm_options::replace);
        std::vector<std::string> environnement{"DISPLAY=" + Ecran.Nom(), "XDG_RUNTIME_DIR=" + (Dossier / "run").string()};
        // A first start: no file gives the super user his first password.
        if (PremierDemarrage) environnement.push_back("TLX_FICHIER_MOT_DE_PASSE_SPR=");
        // A sanitized build's server reports as the test does (the X and font libraries' caches
        // are not its leaks).
        for (const char* nom : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char* valeur = std::getenv(nom)) environnement.push_back(std::string(nom) + "=" + valeur);
        Serveur = std::make_unique<TProcessusServeurBoutEnBout>(Dossier, std::string(), environnement,
                                                                std::vector<std::string>{"-fenetres"});
        if (!PremierDemarrage) {
            ASSERT_EQ(Serveur->Ligne(), LigneEnService());
        }
        ASSERT_TRUE(AttendreQue([&] { return Ecran.Fenetre("Serveur TLX", true).has_value(); })) << "the window never showed";
        ASSERT_TRUE(Ecran.AttendreRepos());
        Principale = *Ecran.Fenetre("Serveur TLX", true);
        if (PremierDemarrage) return;
        // The console starts locked: the super user's password opens it.
        Verrouillee = Page();
        Deverrouiller();
    }
    // The lock button, then the super user's password typed in the box it opens.
    void Deverrouiller() {
        Cliquer(cBoutonVerrou);
        ASSERT_TRUE(Attendre("Identification")) << "the password box";
        Ecran.Taper(cMotDePasseBoutEnBout);
        // Enter presses the box's button.
        Touches({"Return"});
        ASSERT_TRUE(AttendreQue([&] { return !Ecran.Fenetre("Identification"); }));
        ASSERT_TRUE(AttendreQue([&] { return Page().Differences(Verrouillee) > 1000; })) << "the page shows again";
    }
    void TearDown() override {
        Clients.clear();
        if (Serveur) Serveur->Arreter();
        Serveur.reset();
        ServeurBoutEnBout::TearDown();
    }

    void Cliquer(TPoint AOu) {
        Ecran.Cliquer(Principale.X + AOu.X, Principale.Y + AOu.Y);
        Ecran.AttendreRepos();
    }
    void Touches(std::initializer_list<const char*> ANoms) {
        for (const char* nom : ANoms) {
            Ecran.Touche(nom);
            Ecran.AttendreRepos();
        }
    }
    // The screen as it is now, kept under the step's name.
    void Garder(const std::string& AEtape) {
        const fs::path dossier = fs::path(TLX_CAPTURES) / testing::UnitTest::GetInstance()->current_test_info()->name();
        Ecran.Capturer(0, 0, 1280, 1024).EnregistrerPng(dossier / (AEtape + ".png"));
    }
    TCaptureEcran Liste() {
        return Ecran.Capturer(Principale.X + cListeX, Principale.Y + cListeY, cListeLargeur, cListeHauteur);
    }
    // The page area under the tabs, where the home picture shows while the console is locked.
    TCaptureEcran Page() { return Liste(); }
    // A window that opened over the main one, by its title.
    std::optional<TFenetreEcran> Attendre(const std::string& ATitre) {
        std::optional<TFenetreEcran> f;
        AttendreQue([&] { return (f = Ecran.Fenetre(ATitre)).has_value(); });
        if (f) Ecran.AttendreRepos();
        return f;
    }

    TEcranXvfb Ecran;
    std::unique_ptr<TProcessusServeurBoutEnBout> Serveur;
    TFenetreEcran Principale;
    TCaptureEcran Verrouillee;
    bool PremierDemarrage = false;
};

} // namespace

TEST_F(FenetreReelle, ItPaintsOpensItsMenusKeepsATypedPortAndServesAClientThatItShows) {
    const TCaptureEcran fenetre = Ecran.Capturer(Principale);
    Garder("1-ouverte");
    EXPECT_GT(fenetre.Couleurs(), 20u) << "the window is painted";
    EXPECT_GE(Principale.Largeur, 800);

    // A click on the first menu opens it; Escape closes it.
    Cliquer(cMenuFichier);
    Garder("2-menu");
    ASSERT_EQ(Ecran.Surgissantes().size(), 1u) << "the File menu opened";
    Touches({"Escape"});
    EXPECT_TRUE(Ecran.Surgissantes().empty());

    // Out of service, a port typed in the connection page and left with Tab is the one the
    // server then listens on.
    Cliquer(cBoutonActivation);
    ASSERT_TRUE(AttendreQue([&] { return !PortEcoute(PortTcp); })) << "the server stopped listening";
    Cliquer(cOngletConnexion);
    Cliquer(cPortTcp);
    const uint16_t nouveau = PortLibreHaut();
    Ecran.Taper(std::to_string(nouveau));
    Touches({"Tab"});
    Garder("3-port-tape");
    Cliquer(cBoutonActivation);
    Garder("4-en-service");
    ASSERT_TRUE(AttendreQue([&] { return PortEcoute(nouveau); })) << "the typed port was kept";
    PortTcp = nouveau;

    // A client that logs in appears in the connected users' page.
    Cliquer(cOngletConnectes);
    const TCaptureEcran vide = Liste();
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    EXPECT_TRUE(AttendreQue([&] { return Liste().Differences(vide) > 200; })) << "the client's row shows";
    Garder("5-client");
}

namespace {

// Where the rows and the button of the window of backups lie, from its corner.
constexpr TPoint cSecondeSauvegarde{84, 88};
constexpr TPoint cOuvrirSauvegarde{580, 329};

// The regular files under a folder.
std::set<fs::path> FichiersSous(const fs::path& ADossier) {
    std::set<fs::path> f;
    for (const auto& e : fs::recursive_directory_iterator(ADossier))
        if (e.is_regular_file()) f.insert(e.path());
    return f;
}

} // namespace

TEST_F(FenetreReelle, ABaseCreatedFromTheMenuIsPutInServiceAndTakesAClientsRows) {
    Cliquer(cBoutonActivation);
    ASSERT_TRUE(AttendreQue([&] { return !PortEcoute(PortTcp); }));
    // File > New base > Empty, the last item of its submenu (the menu wraps upwards).
    Ecran.Touche("f", {"Alt_L"});
    Ecran.AttendreRepos();
    Touches({"n", "Up", "Return"});
    // Its grid first, as proposed.
    ASSERT_TRUE(Attendre("Paramétrage de la grille horaire")) << "the new base's grid";
    Garder("1-grille");
    Touches({"Return"});
    const std::optional<TFenetreEcran> dialogue = Attendre("Enregistrer la nouvelle base sous");
    Garder("1-nouvelle-base");
    ASSERT_TRUE(dialogue) << "the save dialog of a new base";
    const fs::path fichier = Dossier / "Nouvelle.tlx";
    Ecran.Taper(fichier.string());
    Touches({"Return"});
    ASSERT_TRUE(AttendreQue([&] { return fs::exists(fichier) && !Ecran.Fenetre("Enregistrer la nouvelle base sous"); }));
    Garder("2-creee");

    Cliquer(cBoutonActivation);
    ASSERT_TRUE(AttendreQue([&] { return PortEcoute(PortTcp); })) << "the new base is put in service";
    const auto taille = fs::file_size(fichier);
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    uint32_t cree = 0;
    JournalBase(client)->Creer(IBO_ImportSCO, cree);
    EXPECT_NE(cree, 0u);
    EXPECT_GT(fs::file_size(fichier), taille) << "the row is in the new base's journal";
    Garder("3-en-service");
}

TEST_F(FenetreReelle, ABackupMadeAndRestoredFromTheMenuKeepsTheWindowAndTellsTheClient) {
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    const std::set<fs::path> avant = FichiersSous(DossierDonnees());
    // File > Utilities (sixth from the end) > Back up the base now (third from the end).
    Ecran.Touche("f", {"Alt_L"});
    Ecran.AttendreRepos();
    Touches({"Up", "Up", "Up", "Up", "Up", "Up", "Right", "Up", "Up", "Up", "Return"});
    ASSERT_TRUE(Attendre("Information - TLX 2012")) << "the backup is told done";
    Garder("1-sauvegarde");
    Touches({"Return"});
    size_t sauvegardes = 0;
    for (const fs::path& f : FichiersSous(DossierDonnees()))
        sauvegardes += !avant.contains(f) && f.filename().string().find("_SAUV") != std::string::npos;
    EXPECT_EQ(sauvegardes, 1u);

    // File > Utilities > Restore (the last one), the backup's row, Open.
    Ecran.Touche("f", {"Alt_L"});
    Ecran.AttendreRepos();
    Touches({"Up", "Up", "Up", "Up", "Up", "Up", "Right", "Up", "Return"});
    std::optional<TFenetreEcran> restauration;
    ASSERT_TRUE(AttendreQue([&] { return (restauration = Ecran.Fenetre("Sauvegardes et archives de", true)).has_value(); }));
    Ecran.AttendreRepos();
    Garder("2-liste");
    Ecran.Cliquer(restauration->X + cSecondeSauvegarde.X, restauration->Y + cSecondeSauvegarde.Y);
    Ecran.AttendreRepos();
    const TDeconnexionsRecues deconnexions(client);
    Ecran.Cliquer(restauration->X + cOuvrirSauvegarde.X, restauration->Y + cOuvrirSauvegarde.Y);
    ASSERT_TRUE(AttendreQue([&] { return !Ecran.Fenetre("Sauvegardes et archives de", true); }));
    Ecran.AttendreRepos();
    Garder("3-restauree");
    EXPECT_TRUE(Ecran.Fenetre("Serveur TLX", true)) << "the main window stays shown";
    EXPECT_TRUE(AttendreDeconnexion(deconnexions)) << "the client is told";
    EXPECT_TRUE(AttendreQue([&] { return PortEcoute(PortTcp); })) << "served again";
    TClientServeurEssai& revenu = NouveauClient();
    EXPECT_EQ(revenu.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
}

// Locked by its button, the console shows its home picture in place of the page; another tab asks
// the password, and the console stays locked until it is typed.
TEST_F(FenetreReelle, TheLockHidesThePagesUntilThePasswordIsTypedAgain) {
    Cliquer(cBoutonVerrou);
    ASSERT_TRUE(AttendreQue([&] { return Page().Differences(Verrouillee) < 200; })) << "the home picture shows";
    Garder("1-verrouillee");
    Cliquer(cOngletConnexion);
    ASSERT_TRUE(Attendre("Identification")) << "another tab asks the password";
    Garder("2-mot-de-passe");
    Touches({"Escape"});
    ASSERT_TRUE(AttendreQue([&] { return !Ecran.Fenetre("Identification"); }));
    EXPECT_LT(Page().Differences(Verrouillee), 200u) << "still locked";
    Deverrouiller();
    Garder("3-deverrouillee");
}

// At a first start without a file for it, the window asks the super user's first password before
// it serves the start base; a client then logs in with it, and with no other.
class FenetreReellePremierMotDePasse : public FenetreReelle {
protected:
    void SetUp() override {
        PremierDemarrage = true;
        FenetreReelle::SetUp();
    }
};

TEST_F(FenetreReellePremierMotDePasse, TheFirstPasswordIsAskedThenTheBaseIsServed) {
    ASSERT_TRUE(Attendre("Définition d'un mot de passe")) << "the super user's first password is asked";
    Garder("1-definition");
    const std::string premier = "Premier-2026"; // 12 characters at most
    Ecran.Taper(premier);
    Touches({"Return"}); // on to the confirmation
    Ecran.Taper(premier);
    Touches({"Tab", "Return"});
    ASSERT_TRUE(AttendreQue([&] { return !Ecran.Fenetre("Définition d'un mot de passe"); }));
    ASSERT_EQ(Serveur->Ligne(), LigneEnService()) << "the start base served once the password is set";
    Garder("2-en-service");
    TClientServeurEssai& client = NouveauClient();
    EXPECT_EQ(client.SeConnecter(u"SPR", FromUtf8(premier), DemandeModif), AutoriseModif);
    TClientServeurEssai& autre = NouveauClient();
    EXPECT_NE(autre.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
}

TEST_F(FenetreReelle, AStopSignalWithABoxOpenEndsTheProgramInOrder) {
    // ? > About: a box of its own loop.
    Cliquer(cMenuAide);
    Touches({"Down", "Return"});
    ASSERT_TRUE(AttendreQue([&] { return Ecran.Fenetres().size() > 1; })) << "the box opened";
    Ecran.AttendreRepos();
    Garder("1-boite");
    const int etat = Serveur->Arreter(5000);
    EXPECT_NE(etat, -1) << "ended within 5 s, not killed";
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
    Serveur.reset();
}

// The same with a rounded form's own loop open, the automatic iCal export's (Fichier, seventh
// from the end): once hidden by the stop, it spun for ever.
TEST_F(FenetreReelle, AStopSignalWithTheIcalExportFormOpenEndsTheProgramInOrder) {
    const size_t avant = Ecran.Fenetres().size();
    Ecran.Touche("f", {"Alt_L"});
    Ecran.AttendreRepos();
    Touches({"Up", "Up", "Up", "Up", "Up", "Up", "Up", "Return"});
    ASSERT_TRUE(AttendreQue([&] { return Ecran.Fenetres().size() > avant; })) << "the form opened";
    Ecran.AttendreRepos();
    Garder("1-export-ical");
    const int etat = Serveur->Arreter(5000);
    EXPECT_NE(etat, -1) << "ended within 5 s, not killed";
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
    Serveur.reset();
}

// The display goes away under the window (its session ended): the server stops in order, its
// client told and its journal closed, and ends with an error status of its own.
TEST_F(FenetreReelle, WhenTheDisplayGoesAwayTheServerStopsInOrder) {
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    const TDeconnexionsRecues deconnexions(client);
    Ecran.Eteindre();
    EXPECT_TRUE(AttendreQue([&] { return !PortEcoute(PortTcp); }));
    const int etat = Serveur->AttendreFin(20000);
    Serveur.reset();
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 1) << etat;
    EXPECT_TRUE(AttendreDeconnexion(deconnexions)) << "the client is told";
    EXPECT_TRUE(JournalContient("Arrêt application")) << Journal();
}

namespace {

// The titles of the menu bar, from the window's corner.
constexpr TPoint cMenusBarre[] = {{30, 40}, {91, 40}, {137, 40}};

// The window with the popups shown over it (menus, lists), as far as they reach.
TCaptureEcran CapturerAvecSurgissantes(TEcranXvfb& AEcran, const TFenetreEcran& AFenetre) {
    int x0 = AFenetre.X, y0 = AFenetre.Y, x1 = AFenetre.X + AFenetre.Largeur, y1 = AFenetre.Y + AFenetre.Hauteur;
    for (const TFenetreEcran& f : AEcran.Surgissantes()) {
        x0 = std::min(x0, f.X), y0 = std::min(y0, f.Y);
        x1 = std::max(x1, f.X + f.Largeur), y1 = std::max(y1, f.Y + f.Hauteur);
    }
    return AEcran.Capturer(x0, y0, x1 - x0, y1 - y0);
}

} // namespace

// The pictures of the gallery's administration window, taken of the real executable's window on
// the X server: on each of its pages and with each of its menus open, in service and out of it.
// Run by scripts/screenshots --xvfb, which names the folder in TLX_GALERIE_FENETRE.
TEST_F(FenetreReelle, DISABLED_Galerie) {
    const char* dossier = std::getenv("TLX_GALERIE_FENETRE");
    ASSERT_TRUE(dossier) << "TLX_GALERIE_FENETRE names the gallery's folder";
    const auto garder = [&](const std::string& ANom) {
        EXPECT_TRUE(CapturerAvecSurgissantes(Ecran, Principale).EnregistrerPng(fs::path(dossier) / (ANom + ".png")));
    };
    const auto menus = [&](const std::string& ANom) {
        int n = 0;
        for (TPoint menu : cMenusBarre) {
            Cliquer(menu);
            garder(ANom + "-" + std::to_string(++n));
            Touches({"Escape"});
        }
    };
    const struct {
        TPoint Onglet;
        const char* Nom;
    } pages[] = {{{110, 210}, "reelle-page-utilisateurs"},
                 {{294, 210}, "reelle-page-securite"},
                 {cOngletConnexion, "reelle-page-connexion"},
                 {cOngletConnectes, "reelle-page-connectes"}};
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    for (const auto& page : pages) {
        Cliquer(page.Onglet);
        garder(page.Nom);
    }
    menus("reelle-menu-en-service");
    Clients.clear();
    Cliquer(cBoutonActivation);
    ASSERT_TRUE(AttendreQue([&] { return !PortEcoute(PortTcp); }));
    garder("reelle-hors-service");
    menus("reelle-menu-hors-service");
}

namespace {

// The title block, the new-base button and the lock button, from the window's corner.
constexpr TPoint cBlocTitre{520, 150};
constexpr TPoint cBoutonNouvelle{50, 110};
constexpr TPoint cBoutonParametresSauvegarde{100, 173};

} // namespace

// The popups of the real executable's administration window on the X server, for the gallery:
// the lists that open from the lists of its "Fichier" menu (walked with the keyboard), the title
// block's context menu, the new-base button's menu and the lock's menu of delays, in service and
// out of it. Run by scripts/screenshots --xvfb with the gallery above.
TEST_F(FenetreReelle, DISABLED_GaleriePopups) {
    const char* dossier = std::getenv("TLX_GALERIE_FENETRE");
    ASSERT_TRUE(dossier) << "TLX_GALERIE_FENETRE names the gallery's folder";
    const auto garder = [&](const std::string& ANom) {
        EXPECT_TRUE(CapturerAvecSurgissantes(Ecran, Principale).EnregistrerPng(fs::path(dossier) / (ANom + ".png")));
    };
    const auto surgissants = [&](const std::string& AEtat) {
        // Each item of "Fichier" reached with the keyboard, from its top (Down) and from its end
        // (Up): where Right opens a list beside it, the two are taken; the menus closed after each.
        for (const char* sens : {"Down", "Up"})
            for (int i = 1; i <= (std::string_view(sens) == "Down" ? 5 : 16); ++i) {
                Cliquer(cMenuFichier);
                for (int k = 0; k < i; ++k) Ecran.Touche(sens);
                Touches({"Right"});
                if (Ecran.Surgissantes().size() == 2)
                    garder("reelle-sous-menu-" + AEtat + "-" + (std::string_view(sens) == "Down" ? "haut-" : "bas-") +
                           std::to_string(i));
                Touches({"Escape", "Escape", "Escape"});
            }
        Ecran.Cliquer(Principale.X + cBlocTitre.X, Principale.Y + cBlocTitre.Y, 3);
        Ecran.AttendreRepos();
        garder("reelle-menu-contextuel-titre-" + AEtat);
        Touches({"Escape"});
        Ecran.Cliquer(Principale.X + cBoutonVerrou.X, Principale.Y + cBoutonVerrou.Y, 3);
        Ecran.AttendreRepos();
        garder("reelle-menu-delais-verrou-" + AEtat);
        Touches({"Escape"});
    };
    surgissants("en-service");
    // The windows the commands open over it, each closed with Escape: the backup settings' box
    // (its button), the password form (Fichier > Utilitaires, the first), the users' window
    // (Fichier, fifth from the end).
    const auto fenetre = [&](const std::string& ANom, const std::function<void()>& AOuvrir) {
        const size_t avant = Ecran.Fenetres().size();
        AOuvrir();
        EXPECT_TRUE(AttendreQue([&] { return Ecran.Fenetres().size() > avant; })) << ANom;
        Ecran.AttendreRepos();
        Ecran.Capturer(0, 0, 1280, 1024).EnregistrerPng(fs::path(dossier) / ("reelle-fenetre-" + ANom + ".png"));
        Touches({"Escape"});
        EXPECT_TRUE(AttendreQue([&] { return Ecran.Fenetres().size() == avant; })) << ANom << " closed";
    };
    fenetre("parametres-sauvegarde", [&] { Cliquer(cBoutonParametresSauvegarde); });
    fenetre("mot-de-passe", [&] {
        Ecran.Touche("f", {"Alt_L"});
        Ecran.AttendreRepos();
        Touches({"Up", "Up", "Up", "Up", "Up", "Up", "Right", "Return"});
    });
    fenetre("utilisateurs", [&] {
        Ecran.Touche("f", {"Alt_L"});
        Ecran.AttendreRepos();
        Touches({"Up", "Up", "Up", "Up", "Return"});
    });
    Cliquer(cBoutonActivation);
    ASSERT_TRUE(AttendreQue([&] { return !PortEcoute(PortTcp); }));
    surgissants("hors-service");
    // Out of service the new-base button opens its menu.
    Cliquer(cBoutonNouvelle);
    garder("reelle-menu-nouvelle-base");
    Touches({"Escape"});
    // New base > Empty: the grid window of its parameters.
    fenetre("grille", [&] {
        Ecran.Touche("f", {"Alt_L"});
        Ecran.AttendreRepos();
        Touches({"n", "Up", "Return"});
    });
    EXPECT_TRUE(Ecran.Fenetre("Serveur TLX", true)) << "Escape closed popups only";
}
