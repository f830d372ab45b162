// The administration window of the real executable, on a real X server, used as a person uses
// it through an administrator's day: the mouse and the keyboard through the X server, what it
// changes checked where it lands (the ports the server listens on, the files it writes, clients
// of the project's classes). Each control is found by its name in the window's own tree
// (ArbreFenetres.h), never by a place on the screen, so that a change of layout moves nothing
// here. Each step saves the screen and the tree in captures-bureau/ beside the test program.

#include "app/tests/ServeurReel.h"
#include "app/tests/bureau/ArbreFenetres.h"
#include "app/tests/bureau/EcranXvfb.h"
#include "server/core/VqServeur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Discipline.h"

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
        AClient.Point.CommunicationTcp()->DefinirOrdreReseau(CM_DECONNEXION, u"CM_DECONNEXION",
                                                             TailleSignalDeconnexion, TailleSignalDeconnexion,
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

// The regular files under a folder.
std::set<fs::path> FichiersSous(const fs::path& ADossier) {
    std::set<fs::path> f;
    for (const auto& e : fs::recursive_directory_iterator(ADossier))
        if (e.is_regular_file()) f.insert(e.path());
    return f;
}

// A menu's item by its name (an item of the bar, or of a menu that is open).
bool EstAction(const TControleEcran& AControle, const std::string& ANom) {
    return AControle.Genre == "action" && AControle.Nomme(ANom);
}

// A field's item of the text import's column menu: its caption after the marks of a mandatory
// or a chosen field.
bool EstChamp(const TControleEcran& AControle, const std::string& AChamp) {
    const size_t debut = AControle.Texte.find_first_not_of("* ");
    return AControle.Genre == "action" && debut != std::string::npos &&
           AControle.Texte.substr(debut) == AChamp;
}

// A window the main window opens, and how: a menu path, or a button of the main window.
struct TOuverture {
    const char* Fenetre;
    std::vector<const char*> Menu;
    const char* Bouton = nullptr;
};

// The windows of the day that the main window opens, with their picture in the gallery.
const struct TFenetreJour {
    TOuverture Ouverture;
    const char* Galerie;
} cFenetresJour[] = {
    {{"AboutBox", {"Aide1", "Apropos1"}}, "reelle-a-propos"},
    {{"FicheMotDePasse", {"FileMenu", "Utilitaires1", "CmdModifierMotDePasse"}}, "reelle-mot-de-passe"},
    {{"FicheBaseUtilisateur", {"FileMenu", "CmdAdminUserAppliCharge"}}, "reelle-utilisateurs"},
    {{"FicheModaleUtilisateursConnectes", {}, "BtnAfficherConnectes"}, "reelle-connectes"},
    {{"BoiteParametresSauvegarde", {}, "BtnSauvegarde"}, "reelle-parametres-sauvegarde"},
    {{"FicheRestaurationBase", {"FileMenu", "Utilitaires1", "CmdRestaurerSauvegarde"}},
     "reelle-restauration"},
    {{"FicheExportIcalAuto", {"FileMenu", "CmdExporterAutoICAL"}}, "reelle-export-ical"},
    {{"FicheExportationAutoVarenta", {"FileMenu", "VARENTATitre", "CmdConfigExportAutoVarenta"}},
     "reelle-export-automatique"},
};

class FenetreReelle : public ServeurBoutEnBout {
protected:
    void SetUp() override {
        ServeurBoutEnBout::SetUp();
        // Only this run's screens.
        fs::remove_all(DossierCaptures());
        if (!Ecran.Pret()) {
            if (Ecran.SansServeurX()) GTEST_SKIP() << "pas de serveur X virtuel ici : " << Ecran.Motif();
            FAIL() << Ecran.Motif();
        }
        fs::create_directories(Dossier / "run");
        fs::permissions(Dossier / "run", fs::perms::owner_all, fs::perm_options::replace);
        // A server already on the port: the window pilots it.
        if (Pilotage) Pilote = std::make_unique<TProcessusServeurBoutEnBout>(Dossier);
        if (Pilote) {
            ASSERT_EQ(Pilote->Ligne(), LigneEnService());
        }
        Lancer();
        if (!PremierDemarrage && !Pilote) {
            ASSERT_EQ(Serveur->Ligne(), LigneEnService());
        }
        // Beside a server of its own port, the window asks first the account to pilot it with.
        if (Pilote) return;
        ASSERT_TRUE(AttendreFenetre("FormServeurPrincipal")) << "the window never showed";
        ASSERT_TRUE(Ecran.AttendreRepos());
        if (PremierDemarrage) return;
        // The console starts locked: the super user's password opens it.
        ASSERT_TRUE(Arbre().Controle("AccueilTlxServeur")) << "locked at its start";
        ASSERT_TRUE(Deverrouiller(cMotDePasseBoutEnBout));
    }
    // The program in window mode, its windows' tree on a socket of the test's folder.
    void Lancer() {
        std::vector<std::string> environnement{"DISPLAY=" + Ecran.Nom(),
                                               "XDG_RUNTIME_DIR=" + (Dossier / "run").string(),
                                               "TLX_ARBRE_FENETRES=" + Socket().string()};
        // A first start: no file gives the super user his first password.
        if (PremierDemarrage) environnement.push_back("TLX_FICHIER_MOT_DE_PASSE_SPR=");
        // A sanitized build's server reports as the test does (the X and font libraries' caches
        // are not its leaks).
        for (const char* nom : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char* valeur = std::getenv(nom))
                environnement.push_back(std::string(nom) + "=" + valeur);
        Serveur = std::make_unique<TProcessusServeurBoutEnBout>(Dossier, std::string(), environnement,
                                                                std::vector<std::string>{"-fenetres"});
    }
    void TearDown() override {
        Proxies.clear();
        Clients.clear();
        if (Serveur) Serveur->Arreter();
        Serveur.reset();
        if (Pilote) Pilote->Arreter();
        Pilote.reset();
        ServeurBoutEnBout::TearDown();
    }

    fs::path Socket() const { return Dossier / "run" / "arbre"; }
    // The windows' tree now (none shown when the program does not answer), each window where the
    // X server has it: Qt may not know yet where the window manager placed a window it showed.
    TArbreFenetres Arbre(std::string* ADocument = nullptr) {
        TArbreFenetres arbre = TArbreFenetres::Lire(Socket(), 10s, ADocument).value_or(TArbreFenetres{});
        for (TControleEcran& f : arbre.Fenetres)
            if (const auto position = Ecran.Position(f.Id))
                f.Deplacer(position->first - f.X, position->second - f.Y);
        return arbre;
    }
    // Until the tree holds what ATrouver finds; a copy of it, none after ADelai (the screen then
    // kept as "echec").
    std::optional<TControleEcran>
    Attendre(const std::function<const TControleEcran*(const TArbreFenetres&)>& ATrouver,
             std::chrono::milliseconds ADelai = 20s) {
        std::optional<TControleEcran> trouve;
        AttendreQue(
            [&] {
                const TArbreFenetres arbre = Arbre();
                if (const TControleEcran* c = ATrouver(arbre)) trouve = *c;
                return trouve.has_value();
            },
            ADelai);
        if (!trouve) Garder("echec");
        return trouve;
    }
    // A visible and enabled control by its name, in the window named so when one is.
    std::optional<TControleEcran> AttendreControle(const std::string& ANom,
                                                   const std::string& AFenetre = {}) {
        return Attendre([&](const TArbreFenetres& A) {
            return A.Chercher([&](const TControleEcran& c) { return c.Nomme(ANom) && c.Actif; }, AFenetre);
        });
    }
    std::optional<TControleEcran> AttendreFenetre(const std::string& ANomOuTitre) {
        return Attendre([&](const TArbreFenetres& A) { return A.Fenetre(ANomOuTitre); });
    }
    bool AttendreFermeture(const std::string& ANomOuTitre) {
        return AttendreQue([&] { return !Arbre().Fenetre(ANomOuTitre); });
    }
    // The mouse on the control's middle, a button pressed AFois, then the screen at rest.
    bool Cliquer(const std::optional<TControleEcran>& AControle, unsigned ABouton = 1, int AFois = 1) {
        if (!AControle) return false;
        Ecran.Cliquer(AControle->CentreX(), AControle->CentreY(), ABouton, AFois);
        Ecran.AttendreRepos();
        return true;
    }
    bool Cliquer(const std::string& ANom, const std::string& AFenetre = {}) {
        Ecran.AttendreRepos();
        return Cliquer(AttendreControle(ANom, AFenetre));
    }
    // The items of a menu path, from the bar's: each one clicked once it shows enabled.
    bool Menu(const std::vector<const char*>& AItems) {
        for (const char* item : AItems) {
            Ecran.AttendreRepos();
            const auto action = Attendre([&](const TArbreFenetres& A) {
                return A.Chercher([&](const TControleEcran& c) { return EstAction(c, item) && c.Actif; });
            });
            if (!Cliquer(action)) return false;
        }
        return true;
    }
    // The window opened as its table says, until it shows.
    bool Ouvrir(const TOuverture& AOuverture) {
        return (AOuverture.Bouton ? Cliquer(AOuverture.Bouton) : Menu(AOuverture.Menu)) &&
               AttendreFenetre(AOuverture.Fenetre);
    }
    // A tab by the name of its page.
    bool Onglet(const std::string& APage) {
        Ecran.AttendreRepos();
        return Cliquer(Attendre([&](const TArbreFenetres& A) {
            return A.Chercher([&](const TControleEcran& c) { return c.Genre == "onglet" && c.Nom == APage; });
        }));
    }
    // The text typed in a field clicked first, its former text replaced.
    bool Saisir(const std::string& AChamp, const std::string& ATexte, const std::string& AFenetre = {}) {
        if (!Cliquer(AChamp, AFenetre)) return false;
        Ecran.Touche("a", {"Control_L"});
        Ecran.Taper(ATexte);
        Ecran.AttendreRepos();
        return true;
    }
    void Touches(std::initializer_list<const char*> ANoms) {
        for (const char* nom : ANoms) {
            Ecran.Touche(nom);
            Ecran.AttendreRepos();
        }
    }
    // Where this test keeps its screens.
    static fs::path DossierCaptures() {
        return fs::path(TLX_CAPTURES) / testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    // The screen as it is now, and the windows' tree, kept under the step's name.
    void Garder(const std::string& AEtape) {
        const fs::path dossier = DossierCaptures();
        Ecran.Capturer(0, 0, 1280, 1024).EnregistrerPng(dossier / (AEtape + ".png"));
        std::string document;
        Arbre(&document);
        std::ofstream(dossier / (AEtape + ".json")) << document;
    }
    // For the gallery: the window (the main one by default) with every popup over it, in the
    // folder TLX_GALERIE_FENETRE names.
    void GarderGalerie(const std::string& ANom, const std::string& AFenetre = "FormServeurPrincipal") {
        const char* dossier = std::getenv("TLX_GALERIE_FENETRE");
        ASSERT_TRUE(dossier) << "TLX_GALERIE_FENETRE names the gallery's folder";
        Ecran.AttendreRepos();
        const TArbreFenetres arbre = Arbre();
        const TControleEcran* f = arbre.Fenetre(AFenetre);
        ASSERT_TRUE(f) << AFenetre;
        int x0 = f->X, y0 = f->Y, x1 = f->X + f->Largeur, y1 = f->Y + f->Hauteur;
        for (const TFenetreEcran& s : Ecran.Surgissantes()) {
            x0 = std::min(x0, s.X), y0 = std::min(y0, s.Y);
            x1 = std::max(x1, s.X + s.Largeur), y1 = std::max(y1, s.Y + s.Hauteur);
        }
        EXPECT_TRUE(
            Ecran.Capturer(x0, y0, x1 - x0, y1 - y0).EnregistrerPng(fs::path(dossier) / (ANom + ".png")));
    }
    // The lock button, then the password typed in the box it opens and validated by its button, or
    // by Enter (AEntree).
    bool Deverrouiller(const std::string& AMotDePasse, bool AEntree = false) {
        return Cliquer("BtnVerrou") && Identifier(AMotDePasse, AEntree) &&
               AttendreQue([&] { return !Arbre().Controle("AccueilTlxServeur"); });
    }
    // The lock's password box answered.
    bool Identifier(const std::string& AMotDePasse, bool AEntree) {
        if (!AttendreFenetre("DlgVerificationMDP") ||
            !Saisir("EditMotDePasse", AMotDePasse, "DlgVerificationMDP"))
            return false;
        if (AEntree)
            Touches({"Return"});
        else if (!Cliquer("BtnOK", "DlgVerificationMDP"))
            return false;
        return AttendreFermeture("DlgVerificationMDP");
    }
    // The activation button, until the server listens (AEnService) or no longer does.
    bool Activer(bool AEnService) {
        return Cliquer("btnActivation") && AttendreQue([&] { return PortEcoute(PortTcp) == AEnService; });
    }
    // A user made in the users' page, in a group, with his password.
    bool CreerUtilisateur(const std::string& AGroupe, const std::string& ALogin, const std::string& ANom,
                          const std::string& AMotDePasse) {
        if (!Onglet("ADMIN") || !Onglet("FeuilleUtilisateurs") || !CliquerTexte(AGroupe) ||
            !CliquerTexte("< Cliquez ici pour créer un utilisateur >"))
            return false;
        Ecran.Taper(ALogin);
        Touches({"Tab"});
        Ecran.Taper(ANom);
        Touches({"Tab"});
        return ChangerMotDePasseUtilisateur(ALogin, AMotDePasse);
    }
    // A user's password cell edited (a double click on his line, in the password's column), the
    // new one typed.
    bool ChangerMotDePasseUtilisateur(const std::string& ALogin, const std::string& AMotDePasse) {
        const auto login = AttendreTexte(ALogin, "FormServeurPrincipal");
        const auto colonne = AttendreTexte("Mot de passe", "FormServeurPrincipal");
        if (!login || !colonne) return false;
        Ecran.Cliquer(colonne->CentreX(), login->CentreY(), 1, 2);
        Ecran.AttendreRepos();
        Ecran.Taper(AMotDePasse);
        Touches({"Return"});
        return true;
    }
    std::optional<TControleEcran> AttendreTexte(const std::string& ATexte, const std::string& AFenetre = {}) {
        return Attendre([&](const TArbreFenetres& A) { return A.Texte(ATexte, AFenetre); });
    }
    bool CliquerTexte(const std::string& ATexte, const std::string& AFenetre = {}) {
        Ecran.AttendreRepos();
        return Cliquer(AttendreTexte(ATexte, AFenetre));
    }
    // With the server stopped, the text import's window opened on ASource from the menu.
    bool OuvrirImportTexte(const fs::path& ASource) {
        if (!Activer(false) || !Menu({"FileMenu", "ImportExport1", "CmdImporterASCII"}) ||
            !AttendreFenetre("DialogueImportTexte") || !Saisir("fileNameEdit", ASource.string(), "DialogueImportTexte"))
            return false;
        Touches({"Return"});
        return bool(AttendreFenetre("FicheNewImport"));
    }
    // The column of rank ARang mapped to a field: its title opens the menu of the kind's fields,
    // AChemin the items clicked down to the field (a category's submenu first).
    bool AssocierColonne(int ARang, const std::vector<std::string>& AChemin) {
        const auto titre = Attendre([&](const TArbreFenetres& A) {
            const TControleEcran* f = A.Controle("FrameImportSelectionChamps");
            std::vector<const TControleEcran*> titres;
            if (f) f->Tous([](const TControleEcran& c) { return c.Genre == "titre"; }, titres);
            return titres.size() > size_t(ARang) ? titres[size_t(ARang)] : nullptr;
        });
        if (!Cliquer(titre)) return false;
        for (const std::string& entree : AChemin) {
            const auto item = Attendre([&](const TArbreFenetres& A) {
                return A.Chercher([&](const TControleEcran& c) { return EstChamp(c, entree); });
            });
            if (AChemin.size() > 1 && entree == AChemin.back()) Garder("0-menu-categorie");
            if (!Cliquer(item)) return false;
        }
        return true;
    }
    // Closing the import window after a mapping was made: saving it as a format is declined.
    bool FormatDecline() {
        return AttendreTexte("Avant de quitter, voulez-vous enregistrer ce format d'import ?") && Cliquer("VqBNo") &&
               AttendreFermeture("FicheNewImport");
    }
    // Once in service, the base a logged-in client takes.
    std::unique_ptr<TCoupleBrvEssai> BasePriseEnService() {
        if (!Activer(true)) return nullptr;
        TClientServeurEssai& client = ClientConnecte(u"SPR", cMotDePasseBoutEnBout, DemandeConsult);
        ComPtr<IResultat> lu;
        return BaseRecueBoutEnBout(
            TTransfertsBoutEnBout(client).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()),
            Dossier / "prise.tlx", lu);
    }
    // A combo box's item chosen in its open list: the list's line is looked for, not any text
    // alike, since a label of the main window may carry the same word.
    bool ChoisirDansCombo(const std::string& ACombo, const std::string& AFenetre, const std::string& ATexte) {
        // The open list is read once the screen rests (a line read while the list still slides
        // into place is clicked where it no longer is), and clicked no sooner than a person
        // would: the list takes no release within a double click's time of its opening.
        const auto trouver = [&](const TArbreFenetres& A) {
            return A.Chercher([&](const TControleEcran& c) { return c.Genre == "cellule" && c.Texte == ATexte; });
        };
        if (!Cliquer(ACombo, AFenetre) || !Attendre(trouver)) return false;
        const auto ouverte = std::chrono::steady_clock::now();
        Ecran.AttendreRepos();
        const auto ligne = Attendre(trouver);
        AttendreQue([&] { return std::chrono::steady_clock::now() - ouverte > 600ms; });
        if (!Cliquer(ligne)) return false;
        return bool(Attendre([&](const TArbreFenetres& A) {
            const TControleEcran* c = A.Controle(ACombo, AFenetre);
            return c && c->Texte == ATexte ? c : nullptr;
        }));
    }
    TClientServeurEssai& ClientConnecte(const String& ALogin, const std::string& AMotDePasse,
                                        TypeStatutConnection ADemande = DemandeModif) {
        TClientServeurEssai& client = NouveauClient();
        EXPECT_EQ(client.SeConnecter(ALogin, FromUtf8(AMotDePasse), ADemande),
                  ADemande == DemandeModif ? AutoriseModif : AutoriseConsult);
        return client;
    }
    // The program ended within 5 s of a stop signal, in order.
    void ArretEnOrdre() {
        const int etat = Serveur->Arreter(5000);
        Serveur.reset();
        EXPECT_NE(etat, -1) << "ended within 5 s, not killed";
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
    }

    TEcranXvfb Ecran;
    std::unique_ptr<TProcessusServeurBoutEnBout> Serveur, Pilote;
    bool PremierDemarrage = false, Pilotage = false;
};

} // namespace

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
    ASSERT_TRUE(AttendreFenetre("FicheMotDePasse")) << "the super user's first password is asked";
    Garder("1-definition");
    const std::string premier = "Premier-2026"; // 12 characters at most
    ASSERT_TRUE(Saisir("NewPassword", premier));
    ASSERT_TRUE(Saisir("ConfirmPassword", premier));
    ASSERT_TRUE(Cliquer("BtnOk", "FicheMotDePasse"));
    ASSERT_TRUE(AttendreFermeture("FicheMotDePasse"));
    ASSERT_EQ(Serveur->Ligne(), LigneEnService()) << "the start base served once the password is set";
    Garder("2-en-service");
    ClientConnecte(u"SPR", premier);
    TClientServeurEssai& autre = NouveauClient();
    EXPECT_NE(autre.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
}

TEST_F(FenetreReelle, ItServesOnATypedPortAClientThatItShowsAndDisconnects) {
    Garder("1-ouverte");
    EXPECT_GT(Ecran.Capturer(*Ecran.Fenetre("Serveur TLX", true)).Couleurs(), 20u) << "the window is painted";
    // The first menu opens on a click; Escape closes it.
    ASSERT_TRUE(Menu({"FileMenu"}));
    ASSERT_TRUE(AttendreFenetre("FileMenu")) << "the File menu opened";
    Garder("2-menu");
    Touches({"Escape"});
    EXPECT_TRUE(AttendreFermeture("FileMenu"));

    // Out of service, a port typed in the connection page and left with Tab is the one the
    // server then listens on.
    ASSERT_TRUE(Activer(false)) << "the server stopped listening";
    ASSERT_TRUE(Onglet("PARAMCONNEX"));
    ASSERT_TRUE(Cliquer("PanelSaisiePortDEcouteTCP"));
    const uint16_t nouveau = PortLibreHaut();
    Ecran.Taper(std::to_string(nouveau));
    Touches({"Tab"});
    Garder("3-port-tape");
    PortTcp = nouveau;
    ASSERT_TRUE(Activer(true)) << "the typed port was kept";
    Garder("4-en-service");

    // A client that logs in appears in the connected users' page; its line's menu disconnects it.
    ASSERT_TRUE(Onglet("SERVEURACTIF"));
    TClientServeurEssai& client = ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
    const TDeconnexionsRecues deconnexions(client);
    const auto ligne = Attendre([](const TArbreFenetres& A) {
        const TControleEcran* liste = A.Controle("ListeConnections");
        return liste ? liste->Chercher(
                           [](const TControleEcran& c) { return c.Texte.starts_with("127.0.0.1:"); })
                     : nullptr;
    });
    ASSERT_TRUE(ligne) << "the client's line shows";
    Garder("5-client");
    ASSERT_TRUE(Cliquer(ligne));
    ASSERT_TRUE(Cliquer(ligne, 3));
    ASSERT_TRUE(Menu({"CmdDeconnecter"}));
    Garder("6-confirmation");
    ASSERT_TRUE(Cliquer("VqBYes"));
    ASSERT_TRUE(AttendreDeconnexion(deconnexions)) << "the client is told";
    EXPECT_EQ(deconnexions.Causes.front(), MDA_DeconnexionParAdministrateur);
    EXPECT_TRUE(AttendreQue([&] {
        const TArbreFenetres arbre = Arbre();
        const TControleEcran* liste = arbre.Controle("ListeConnections");
        return liste &&
               !liste->Chercher([](const TControleEcran& c) { return c.Texte.starts_with("127.0.0.1:"); });
    })) << "its line goes";
    Garder("7-deconnecte");
}

TEST_F(FenetreReelle, ABaseCreatedFromTheMenuOnItsGridIsPutInServiceAndTakesAClientsRows) {
    ASSERT_TRUE(Activer(false));
    ASSERT_TRUE(Menu({"FileMenu", "NouvelleBase", "CmdNouvelleBaseVide"}));
    // Its grid first, as proposed.
    ASSERT_TRUE(AttendreFenetre("FicheParametresGrille")) << "the new base's grid";
    Garder("1-grille");
    ASSERT_TRUE(Cliquer("OKBtn", "FicheParametresGrille"));
    ASSERT_TRUE(AttendreFenetre("DialogueNouvelleBase")) << "the save dialog of a new base";
    Garder("2-nouvelle-base");
    const fs::path fichier = Dossier / "Nouvelle.tlx";
    ASSERT_TRUE(Saisir("fileNameEdit", fichier.string(), "DialogueNouvelleBase"));
    Touches({"Return"});
    ASSERT_TRUE(AttendreQue([&] { return fs::exists(fichier) && !Arbre().Fenetre("DialogueNouvelleBase"); }));
    Garder("3-creee");

    ASSERT_TRUE(Activer(true)) << "the new base is put in service";
    const auto taille = fs::file_size(fichier);
    uint32_t cree = 0;
    JournalBase(ClientConnecte(u"SPR", cMotDePasseBoutEnBout))->Creer(IBO_ImportSCO, cree);
    EXPECT_NE(cree, 0u);
    EXPECT_GT(fs::file_size(fichier), taille) << "the row is in the new base's journal";
    Garder("4-en-service");
}

// A user of the consultation group, made in the users' page: a client logging in as him is
// refused a modifying connection for his rights, not for his password, and, connected to consult,
// is refused a modification, which changes nothing.
TEST_F(FenetreReelle, AConsultationUserMadeInTheUsersPageIsRefusedModifications) {
    const std::string motDePasse = "lecture-2026";
    ASSERT_TRUE(CreerUtilisateur("Consultation", "LECTEUR", "Lecteur", motDePasse));
    ASSERT_TRUE(AttendreTexte("************")) << "his password set";
    Garder("1-utilisateur");

    TClientServeurEssai& modif = NouveauClient();
    ASSERT_EQ(modif.Identifier(u"LECTEUR", FromUtf8(motDePasse)), 0);
    ASSERT_EQ(modif.Authentifier(), 0) << "his password is right";
    const auto [statut, motif] = modif.Login(DemandeModif);
    EXPECT_EQ(statut, NonAutorise);
    EXPECT_EQ(motif, ConnexionRefusee) << "refused for his rights";

    TClientServeurEssai& temoin = ClientConnecte(u"SPR", cMotDePasseBoutEnBout, DemandeConsult);
    EXPECT_FALSE(
        TTransfertsBoutEnBout(temoin).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
    TClientServeurEssai& lecteur = ClientConnecte(u"LECTEUR", motDePasse, DemandeConsult);
    const fs::path base = DossierDonnees() / "BaseServeur.tlx";
    const auto taille = fs::file_size(base);
    uint32_t cree = 0;
    EXPECT_FALSE(MessageDuRefus([&] { JournalBase(lecteur)->Creer(IBO_ImportSCO, cree); }).empty());
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), 0u) << "nothing committed";
    EXPECT_EQ(fs::file_size(base), taille);
}

// The super user's password changed from the menu and a user's in the users' page: clients log
// in with the new ones, the lock opens with the new one, and the old ones are refused.
TEST_F(FenetreReelle, BothPasswordsChangedFromTheWindowAreTheOnesClientsLogInWith) {
    // The super user's new password as long as the form takes one.
    const std::string superviseur = "Nouveau-2026", ancien = "lecture-2026", lecteur = "lecture-2027";
    ASSERT_TRUE(CreerUtilisateur("Consultation", "LECTEUR", "Lecteur", ancien));
    ASSERT_TRUE(ChangerMotDePasseUtilisateur("LECTEUR", lecteur));
    Garder("1-utilisateur");

    ASSERT_TRUE(Menu({"FileMenu", "Utilitaires1", "CmdModifierMotDePasse"}));
    ASSERT_TRUE(AttendreFenetre("FicheMotDePasse"));
    ASSERT_TRUE(Saisir("Password", cMotDePasseBoutEnBout, "FicheMotDePasse"));
    ASSERT_TRUE(Saisir("NewPassword", superviseur, "FicheMotDePasse"));
    ASSERT_TRUE(Saisir("ConfirmPassword", superviseur, "FicheMotDePasse"));
    Garder("2-superviseur");
    ASSERT_TRUE(Cliquer("BtnOk", "FicheMotDePasse"));
    ASSERT_TRUE(AttendreFermeture("FicheMotDePasse"));
    Garder("3-change");

    ClientConnecte(u"SPR", superviseur);
    ClientConnecte(u"LECTEUR", lecteur, DemandeConsult);
    // The lock takes the super user's new password.
    ASSERT_TRUE(Cliquer("BtnVerrou"));
    ASSERT_TRUE(AttendreQue([&] { return Arbre().Controle("AccueilTlxServeur") != nullptr; })) << "locked";
    ASSERT_TRUE(Deverrouiller(superviseur)) << "the new password opens the lock";
    Garder("4-deverrouillee");
    TClientServeurEssai& avecAncien = NouveauClient();
    EXPECT_NE(avecAncien.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    TClientServeurEssai& lecteurAncien = NouveauClient();
    EXPECT_NE(lecteurAncien.SeConnecter(u"LECTEUR", FromUtf8(ancien), DemandeConsult), AutoriseConsult);
}

TEST_F(FenetreReelle, ABackupMadeAndRestoredFromTheMenuKeepsTheWindowAndTellsTheClient) {
    TClientServeurEssai& client = ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
    const std::set<fs::path> avant = FichiersSous(DossierDonnees());
    ASSERT_TRUE(Menu({"FileMenu", "Utilitaires1", "CmdSauvegarderMaintenant"}));
    ASSERT_TRUE(AttendreTexte("La sauvegarde de la base est faite.")) << "the backup is told done";
    Garder("1-sauvegarde");
    ASSERT_TRUE(Cliquer("VqBFermer"));
    size_t sauvegardes = 0;
    for (const fs::path& f : FichiersSous(DossierDonnees()))
        sauvegardes += !avant.contains(f) && f.filename().string().find("_SAUV") != std::string::npos;
    EXPECT_EQ(sauvegardes, 1u);

    // The backup's line in the list of backups, then "Ouvrir".
    ASSERT_TRUE(Menu({"FileMenu", "Utilitaires1", "CmdRestaurerSauvegarde"}));
    ASSERT_TRUE(AttendreFenetre("FicheRestaurationBase"));
    Garder("2-liste");
    const auto copie = Attendre([](const TArbreFenetres& A) {
        const TControleEcran* liste = A.Controle("ListeArchives");
        return liste ? liste->Chercher([](const TControleEcran& c) { return c.Texte.starts_with("Sauv"); })
                     : nullptr;
    });
    ASSERT_TRUE(Cliquer(copie)) << "the backup is listed";
    const TDeconnexionsRecues deconnexions(client);
    ASSERT_TRUE(Cliquer("BtnRestauBase", "FicheRestaurationBase"));
    ASSERT_TRUE(AttendreFermeture("FicheRestaurationBase"));
    Garder("3-restauree");
    EXPECT_TRUE(Arbre().Fenetre("FormServeurPrincipal")) << "the main window stays shown";
    EXPECT_TRUE(AttendreDeconnexion(deconnexions)) << "the client is told";
    EXPECT_TRUE(AttendreQue([&] { return PortEcoute(PortTcp); })) << "served again";
    ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
}

// Locked by its button, the console shows its home picture in place of the page; another tab asks
// the password, and the console stays locked until it is typed.
TEST_F(FenetreReelle, TheLockHidesThePagesUntilThePasswordIsTypedAgain) {
    ASSERT_TRUE(Cliquer("BtnVerrou"));
    ASSERT_TRUE(AttendreQue([&] { return Arbre().Controle("AccueilTlxServeur") != nullptr; }))
        << "the home picture shows";
    Garder("1-verrouillee");
    ASSERT_TRUE(Onglet("PARAMCONNEX"));
    ASSERT_TRUE(AttendreFenetre("DlgVerificationMDP")) << "another tab asks the password";
    Garder("2-mot-de-passe");
    Touches({"Escape"});
    ASSERT_TRUE(AttendreFermeture("DlgVerificationMDP"));
    EXPECT_TRUE(Arbre().Controle("AccueilTlxServeur")) << "still locked";
    // Enter in the box presses its button.
    ASSERT_TRUE(Deverrouiller(cMotDePasseBoutEnBout, true));
    Garder("3-deverrouillee");
}

// With the server stopped, pupils imported from a text file; once in service, a client reads them
// in the base it takes.
TEST_F(FenetreReelle, PupilsImportedFromATextWithTheServerStoppedAreReadByAClientOnceInService) {
    const fs::path source = Dossier / "eleves.csv";
    std::ofstream(source) << "Nom;Prénom\nDupont;Jean\nMartin;Léa\nPetit;\n";
    ASSERT_TRUE(OuvrirImportTexte(source));
    // The pupils' kind in the kinds' list.
    ASSERT_TRUE(ChoisirDansCombo("CBChoixDonnees", "FicheNewImport", "Elèves")) << "the pupils are offered";
    ASSERT_TRUE(AssocierColonne(0, {"Nom"}));
    ASSERT_TRUE(AssocierColonne(1, {"Prénom"}));
    // The first line names the columns.
    ASSERT_TRUE(Cliquer("CBChampsPremiereLigne", "FicheNewImport"));
    Garder("1-colonnes");
    ASSERT_TRUE(Cliquer("BtnImporter", "FicheNewImport"));
    // The base, not managed per pupil yet, drops its classes' typed numbers of pupils once asked.
    ASSERT_TRUE(
        AttendreTexte("Confirmez-vous la suppression des effectifs saisis des classes, groupes et parties "
                      "de classe ?"));
    ASSERT_TRUE(Cliquer("VqBYes"));
    ASSERT_TRUE(AttendreFenetre("FicheTlxVoirRapport")) << "the import is told done";
    Garder("2-importe");
    // The detailed report: the line without first name refused, its cell explained beside the
    // pointer until the pointer leaves the list.
    ASSERT_TRUE(Cliquer("BtnVoirLeRapport", "FicheTlxVoirRapport"));
    ASSERT_TRUE(AttendreFenetre("FicheRapportDetaille"));
    ASSERT_TRUE(Onglet("ListeRefus"));
    const auto refusee = Attendre([](const TArbreFenetres& A) {
        return A.Chercher([](const TControleEcran& c) { return c.Genre == "cellule" && c.Texte == "Petit"; },
                          "FicheRapportDetaille");
    });
    ASSERT_TRUE(Cliquer(refusee));
    ASSERT_TRUE(AttendreFenetre("BoiteExplication")) << "a click on the refused line explains it";
    Garder("3-explication");
    const auto fenetre = AttendreFenetre("FicheRapportDetaille");
    ASSERT_TRUE(fenetre);
    Ecran.DeplacerPointeur(fenetre->X + 2, fenetre->Y + fenetre->Hauteur - 2);
    EXPECT_TRUE(AttendreFermeture("BoiteExplication")) << "the pointer left the list";
    ASSERT_TRUE(Cliquer("BtnFermer", "FicheRapportDetaille"));
    ASSERT_TRUE(AttendreFermeture("FicheRapportDetaille"));
    ASSERT_TRUE(Cliquer("BtnFermer", "FicheTlxVoirRapport"));
    // Its option to close once the import is done is ticked at first; closing, it offers to save
    // the mapping made as a format, which is declined.
    ASSERT_TRUE(FormatDecline());

    const std::unique_ptr<TCoupleBrvEssai> prise = BasePriseEnService();
    ASSERT_TRUE(prise);
    TXiEleve* eleves = prise->BaseXi->XiEleve();
    std::set<std::u16string> noms;
    for (uint32_t n : *eleves) {
        TypeEleve e;
        eleves->LireArticle(n, e);
        noms.insert(e.Nom + u" " + e.Prenom);
    }
    EXPECT_EQ(noms, (std::set<std::u16string>{u"Dupont Jean", u"Martin Léa"}));
}

// The automatic export's "Parcourir" asks the server's own folder in a local folder dialog;
// Escape closes it, then the form, leaving the settings as they were.
TEST_F(FenetreReelle, TheAutomaticExportsBrowseOpensTheLocalFolderDialog) {
    ASSERT_TRUE(Ouvrir({"FicheExportationAutoVarenta", {"FileMenu", "VARENTATitre", "CmdConfigExportAutoVarenta"}}));
    ASSERT_TRUE(Cliquer("CBActiver", "FicheExportationAutoVarenta"));
    ASSERT_TRUE(Cliquer("BtnParcourir2147483647", "FicheExportationAutoVarenta"));
    ASSERT_TRUE(AttendreFenetre("Choix du répertoire d'export"));
    EXPECT_TRUE(AttendreTexte("Valider", "Choix du répertoire d'export")) << "its accept button";
    Garder("dossier-local");
    Touches({"Escape"});
    ASSERT_TRUE(AttendreFermeture("Choix du répertoire d'export"));
    // Opened again, it shows the exports root, which "Valider" puts in the row.
    ASSERT_TRUE(Cliquer("BtnParcourir2147483647", "FicheExportationAutoVarenta"));
    ASSERT_TRUE(AttendreFenetre("Choix du répertoire d'export"));
    ASSERT_TRUE(CliquerTexte("Valider", "Choix du répertoire d'export"));
    ASSERT_TRUE(AttendreFermeture("Choix du répertoire d'export"));
    const auto edit = AttendreControle("EditEtab2147483647", "FicheExportationAutoVarenta");
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->Texte, (fs::canonical(DossierDonnees()) / "EXPORTS/").string());
    Touches({"Escape"});
    EXPECT_TRUE(AttendreFermeture("FicheExportationAutoVarenta"));
}

// With the server stopped, teachers imported from a text file, a column mapped through the menu
// of a category (the discipline's code); once in service, a client reads them in the base it takes.
TEST_F(FenetreReelle, TeachersImportedFromATextThroughACategorysMenuAreReadByAClientOnceInService) {
    const fs::path source = Dossier / "professeurs.csv";
    std::ofstream(source) << "Nom;Prénom;Discipline\nDupont;Jean;MATH\nMartin;Léa;HIST\n";
    ASSERT_TRUE(OuvrirImportTexte(source));
    ASSERT_TRUE(ChoisirDansCombo("CBChoixDonnees", "FicheNewImport", "Professeurs")) << "the teachers are offered";
    ASSERT_TRUE(AssocierColonne(0, {"Nom"}));
    ASSERT_TRUE(AssocierColonne(1, {"Prénom"}));
    // A field under a category is in the submenu of that category.
    ASSERT_TRUE(AssocierColonne(2, {"Discipline", "Code"}));
    ASSERT_TRUE(Cliquer("CBChampsPremiereLigne", "FicheNewImport"));
    Garder("1-colonnes");
    ASSERT_TRUE(Cliquer("BtnImporter", "FicheNewImport"));
    ASSERT_TRUE(AttendreFenetre("FicheTlxVoirRapport")) << "the import is told done";
    Garder("2-importe");
    ASSERT_TRUE(Cliquer("BtnFermer", "FicheTlxVoirRapport"));
    ASSERT_TRUE(FormatDecline());

    const std::unique_ptr<TCoupleBrvEssai> prise = BasePriseEnService();
    ASSERT_TRUE(prise);
    TXiProfesseur* profs = prise->BaseXi->XiProfesseur();
    std::set<std::u16string> lus;
    for (uint32_t n : *profs) {
        TypeProfesseur p;
        profs->LireArticle(n, p);
        TypeDiscipline d{};
        if (prise->BaseXi->XiDiscipline()->TryLireArticle(p.NumeroDiscipline, d))
            lus.insert(p.Nom + u" " + p.Prenom + u" " + d.Nom);
    }
    EXPECT_EQ(lus, (std::set<std::u16string>{u"Dupont Jean MATH", u"Martin Léa HIST"}));
}

// Escape closes every window the main window opens, the rounded forms holding a list among them,
// and the server still serves.
// A further establishment's import on a base built from the staff-and-services file first asks
// for the main establishment, which has no national number yet: the kind is chosen in the
// selection window the form's "..." button opens, a kind clicked and validated there being the
// form's; the form cancelled imports nothing.
TEST_F(FenetreReelle, TheEstablishmentsKindIsChosenInTheSelectionWindow) {
    TClientServeurEssai& spr = ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
    const TGUID liste = ServiceDistant<IServiceBasePubliee>(spr, TGUID{})->IdentifiantReseauBasePubliee();
    // The start base's one establishment, as a construction from the file leaves it.
    ServiceDistant<IServiceEtablissementBase>(spr, liste)->ModifierOrigineConstruction(1, OC_STSWEB);
    uint32_t construction = 0;
    JournalBase(spr)->Creer(IBO_CreationSTS, construction);
    ASSERT_NE(construction, 0u);
    // The imports ask for a base no one works on.
    Proxies.clear();
    Clients.clear();
    ASSERT_TRUE(Activer(false));

    ASSERT_TRUE(Menu({"FileMenu", "STSTitre", "STSWEBImporter2Base"}));
    ASSERT_TRUE(AttendreFenetre("FicheSaisieEtablissement")) << "the main establishment asked first";
    Garder("1-etablissement");
    ASSERT_TRUE(Cliquer("BtnTypeEtablissement", "FicheSaisieEtablissement"));
    const auto selection = AttendreFenetre("FicheSelection");
    ASSERT_TRUE(selection) << "the kinds in the run's selection window";
    EXPECT_EQ(selection->Titre, "Types d'établissement");
    const auto fermer = AttendreControle("BoutonAnnuler", "FicheSelection");
    ASSERT_TRUE(fermer);
    EXPECT_EQ(fermer->Texte, "Fermer");
    EXPECT_TRUE(AttendreTexte("Aucun", "FicheSelection")) << "the reserved kind";
    Garder("2-types");
    // Escape closes it and keeps the kind; a double click on a line takes that line's kind.
    const auto avant = AttendreControle("CBTypeEtablissement", "FicheSaisieEtablissement");
    ASSERT_TRUE(avant);
    Touches({"Escape"});
    ASSERT_TRUE(AttendreFermeture("FicheSelection"));
    ASSERT_TRUE(AttendreFenetre("FicheSaisieEtablissement")) << "Escape closed the selection alone";
    EXPECT_EQ(AttendreControle("CBTypeEtablissement", "FicheSaisieEtablissement")->Texte, avant->Texte);
    ASSERT_TRUE(Cliquer("BtnTypeEtablissement", "FicheSaisieEtablissement"));
    ASSERT_TRUE(AttendreFenetre("FicheSelection"));
    Ecran.AttendreRepos();
    ASSERT_TRUE(Cliquer(AttendreTexte("COLLEGE", "FicheSelection"), 1, 2));
    ASSERT_TRUE(AttendreFermeture("FicheSelection"));
    EXPECT_TRUE(Attendre([](const TArbreFenetres& A) {
        const TControleEcran* c = A.Controle("CBTypeEtablissement", "FicheSaisieEtablissement");
        return c && c->Texte == "COLLEGE" ? c : nullptr;
    })) << "the kind double-clicked";
    ASSERT_TRUE(Cliquer("BtnTypeEtablissement", "FicheSaisieEtablissement"));
    ASSERT_TRUE(AttendreFenetre("FicheSelection"));
    ASSERT_TRUE(CliquerTexte("LYCEE", "FicheSelection"));
    ASSERT_TRUE(Cliquer("BoutonValider", "FicheSelection"));
    ASSERT_TRUE(AttendreFermeture("FicheSelection"));
    const auto type = AttendreControle("CBTypeEtablissement", "FicheSaisieEtablissement");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->Texte, "LYCEE") << "the kind chosen";
    Garder("3-type-choisi");
    // A stop signal while the selection is open over the form ends the program in order.
    ASSERT_TRUE(Cliquer("BtnTypeEtablissement", "FicheSaisieEtablissement"));
    ASSERT_TRUE(AttendreFenetre("FicheSelection"));
    ArretEnOrdre();
}

TEST_F(FenetreReelle, EscapeClosesEveryWindowTheMainWindowOpens) {
    for (const TFenetreJour& f : cFenetresJour) {
        SCOPED_TRACE(f.Ouverture.Fenetre);
        ASSERT_TRUE(Ouvrir(f.Ouverture));
        Garder(f.Ouverture.Fenetre);
        Touches({"Escape"});
        EXPECT_TRUE(AttendreFermeture(f.Ouverture.Fenetre));
    }
    EXPECT_TRUE(Arbre().Fenetre("FormServeurPrincipal"));
    // The server still serves.
    ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
}

// Escape on the main window, as a stray key reaches it, leaves it shown and the server serving.
TEST_F(FenetreReelle, EscapeOnTheMainWindowLeavesItShownAndTheServerServing) {
    ASSERT_TRUE(Cliquer("LabelTitre"));
    Touches({"Escape"});
    Garder("principale");
    EXPECT_TRUE(Arbre().Fenetre("FormServeurPrincipal")) << "the main window stays";
    EXPECT_TRUE(PortEcoute(PortTcp));
    ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
}

namespace {

// A kind of modal window, each with a loop of its own, and how the main window opens it.
struct TModale {
    const char* Nom;
    TOuverture Ouverture;
    // Out of service first.
    bool HorsService = false;
};

const TModale cModales[] = {
    {"Boite", {"AboutBox", {"Aide1", "Apropos1"}}},
    {"Message", {"Information - TLX 2012", {"FileMenu", "Utilitaires1", "CmdSauvegarderMaintenant"}}},
    {"Dialogue", {"BoiteParametresSauvegarde", {}, "BtnSauvegarde"}},
    {"MotDePasse", {"FicheMotDePasse", {"FileMenu", "Utilitaires1", "CmdModifierMotDePasse"}}},
    {"FormeModale", {"FicheExportIcalAuto", {"FileMenu", "CmdExporterAutoICAL"}}},
    {"DialogueFichiers", {"DialogueImportTexte", {"FileMenu", "ImportExport1", "CmdImporterASCII"}}, true},
    {"Menu", {"FileMenu", {"FileMenu"}}},
};

class FenetreReelleArret : public FenetreReelle, public testing::WithParamInterface<TModale> {};

} // namespace

// A stop signal with a modal window open ends the program in order, within 5 s.
TEST_P(FenetreReelleArret, AStopSignalWithThisWindowOpenEndsTheProgramInOrder) {
    const TModale& m = GetParam();
    if (m.HorsService) {
        ASSERT_TRUE(Activer(false));
    }
    ASSERT_TRUE(Ouvrir(m.Ouverture));
    Garder(m.Nom);
    ArretEnOrdre();
}

INSTANTIATE_TEST_SUITE_P(Modales, FenetreReelleArret, testing::ValuesIn(cModales),
                         [](const testing::TestParamInfo<TModale>& AInfo) {
                             return std::string(AInfo.param.Nom);
                         });

// Started beside a server that holds the port, the window asks the account to pilot it with: a
// stop signal with that box open ends the program in order.
class FenetreReellePilotage : public FenetreReelle {
protected:
    void SetUp() override {
        Pilotage = true;
        FenetreReelle::SetUp();
    }
};

TEST_F(FenetreReellePilotage, AStopSignalWithThePilotingLogInOpenEndsTheProgramInOrder) {
    ASSERT_TRUE(AttendreFenetre("BoiteConnexionPilotage")) << "the piloting account is asked";
    Garder("1-connexion");
    ArretEnOrdre();
    EXPECT_TRUE(PortEcoute(PortTcp)) << "the piloted server still serves";
}

// The display goes away under the window (its session ended): the server stops in order, its
// client told and its journal closed, and ends with an error status of its own.
TEST_F(FenetreReelle, WhenTheDisplayGoesAwayTheServerStopsInOrder) {
    const TDeconnexionsRecues deconnexions(ClientConnecte(u"SPR", cMotDePasseBoutEnBout));
    Ecran.Eteindre();
    EXPECT_TRUE(AttendreQue([&] { return !PortEcoute(PortTcp); }));
    const int etat = Serveur->AttendreFin(20000);
    Serveur.reset();
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 1) << etat;
    EXPECT_TRUE(AttendreDeconnexion(deconnexions)) << "the client is told";
    EXPECT_TRUE(JournalContient("Arrêt application")) << Journal();
}

// The pictures of the gallery's administration window, taken of the real executable's windows on
// the X server: each page and each menu of the bar, in service and out of it, and the windows of
// the day. Run by scripts/screenshots --xvfb, which names the folder in TLX_GALERIE_FENETRE.
TEST_F(FenetreReelle, DISABLED_Galerie) {
    const auto menus = [&](const std::string& ANom) {
        int n = 0;
        for (const char* menu : {"FileMenu", "Assistance2", "Aide1"}) {
            ASSERT_TRUE(Menu({menu}));
            GarderGalerie(ANom + "-" + std::to_string(++n));
            Touches({"Escape"});
            ASSERT_TRUE(AttendreFermeture(menu));
        }
    };
    ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
    const char* pages[][2] = {{"ADMIN", "reelle-page-utilisateurs"},
                              {"PARAMSECU", "reelle-page-securite"},
                              {"PARAMCONNEX", "reelle-page-connexion"},
                              {"SERVEURACTIF", "reelle-page-connectes"}};
    for (const auto& [page, nom] : pages) {
        ASSERT_TRUE(Onglet(page));
        GarderGalerie(nom);
    }
    menus("reelle-menu-en-service");
    // The windows of the day, each alone.
    for (const TFenetreJour& f : cFenetresJour) {
        ASSERT_TRUE(Ouvrir(f.Ouverture));
        GarderGalerie(f.Galerie, f.Ouverture.Fenetre);
        Touches({"Escape"});
        ASSERT_TRUE(AttendreFermeture(f.Ouverture.Fenetre));
    }
    Clients.clear();
    ASSERT_TRUE(Activer(false));
    GarderGalerie("reelle-hors-service");
    menus("reelle-menu-hors-service");
    ASSERT_TRUE(Menu({"FileMenu", "ImportExport1", "CmdImporterASCII"}));
    ASSERT_TRUE(AttendreFenetre("DialogueImportTexte"));
    const fs::path source = Dossier / "matieres.csv";
    std::ofstream(source) << "Code;Libellé\nMATH;Mathématiques\nFRAN;Français\n";
    ASSERT_TRUE(Saisir("fileNameEdit", source.string(), "DialogueImportTexte"));
    Touches({"Return"});
    ASSERT_TRUE(AttendreFenetre("FicheNewImport"));
    GarderGalerie("reelle-import-texte", "FicheNewImport");
    Touches({"Escape"});
    // A file chosen is part of the format: closing offers to save it, which is declined.
    ASSERT_TRUE(AttendreTexte("Avant de quitter, voulez-vous enregistrer ce format d'import ?"));
    ASSERT_TRUE(Cliquer("VqBNo"));
    ASSERT_TRUE(Menu({"FileMenu", "NouvelleBase", "CmdNouvelleBaseVide"}));
    ASSERT_TRUE(AttendreFenetre("FicheParametresGrille"));
    GarderGalerie("reelle-grille", "FicheParametresGrille");
    Touches({"Escape"});
}

// The popups of the window for the gallery, in service and out of it: each list an item of the
// "Fichier" menu opens beside it, the title block's context menu, the lock's menu of delays, and
// out of service the new-base button's menu. Run by scripts/screenshots --xvfb with the gallery
// above.
TEST_F(FenetreReelle, DISABLED_GaleriePopups) {
    const auto surgissants = [&](const std::string& AEtat) {
        ASSERT_TRUE(Menu({"FileMenu"}));
        std::vector<std::string> listes;
        {
            const TArbreFenetres arbre = Arbre();
            std::vector<const TControleEcran*> items;
            if (const TControleEcran* fichier = arbre.Fenetre("FileMenu"))
                fichier->Tous([](const TControleEcran& c) { return !c.Menu.empty() && c.Actif; }, items);
            for (const TControleEcran* item : items) listes.push_back(item->Nom);
        }
        Touches({"Escape"});
        ASSERT_TRUE(AttendreFermeture("FileMenu"));
        EXPECT_FALSE(listes.empty());
        for (const std::string& liste : listes) {
            ASSERT_TRUE(Menu({"FileMenu", liste.c_str()}));
            ASSERT_TRUE(AttendreFenetre(liste));
            GarderGalerie("reelle-sous-menu-" + AEtat + "-" + liste);
            Touches({"Escape", "Escape"});
            ASSERT_TRUE(AttendreFermeture("FileMenu"));
        }
        ASSERT_TRUE(Cliquer(AttendreControle("PanelTitre"), 3));
        GarderGalerie("reelle-menu-contextuel-titre-" + AEtat);
        Touches({"Escape"});
        ASSERT_TRUE(Cliquer(AttendreControle("BtnVerrou"), 3));
        GarderGalerie("reelle-menu-delais-verrou-" + AEtat);
        Touches({"Escape"});
    };
    surgissants("en-service");
    ASSERT_TRUE(Activer(false));
    surgissants("hors-service");
    ASSERT_TRUE(Cliquer("BtnNouvelle"));
    GarderGalerie("reelle-menu-nouvelle-base");
    Touches({"Escape"});
    EXPECT_TRUE(Arbre().Fenetre("FormServeurPrincipal")) << "Escape closed popups only";
}
