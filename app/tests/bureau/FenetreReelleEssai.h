#pragma once
// The fixture of the tests that drive the real executable's administration window on a real X
// server (FenetreReelle_test.cpp and the files beside it): the program started in window mode on
// Xvfb, its windows' tree read from its socket, and the steps a person takes (a menu path, a
// button, a tab, a typed field) done through the X server, each control found by its name.
// Each step may keep the screen and the tree in captures-bureau/ beside the test program.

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
inline bool PortEcoute(uint16_t APort) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = AdresseBoucleBoutEnBout(APort);
    const bool ouvert = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ouvert;
}

// A free loopback port above both the system's outgoing ports and the range the window warns
// about (below 49152).
inline uint16_t PortLibreHaut() {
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
inline bool AttendreDeconnexion(const TDeconnexionsRecues& ARecues) {
    return AttendreQue([&] {
        essaitcp::Traiter(5);
        return !ARecues.Causes.empty();
    });
}

// The regular files under a folder.
inline std::set<fs::path> FichiersSous(const fs::path& ADossier) {
    std::set<fs::path> f;
    for (const auto& e : fs::recursive_directory_iterator(ADossier))
        if (e.is_regular_file()) f.insert(e.path());
    return f;
}

// A menu's item by its name (an item of the bar, or of a menu that is open).
inline bool EstAction(const TControleEcran& AControle, const std::string& ANom) {
    return AControle.Genre == "action" && AControle.Nomme(ANom);
}

// A field's item of the text import's column menu: its caption after the marks of a mandatory
// or a chosen field.
inline bool EstChamp(const TControleEcran& AControle, const std::string& AChamp) {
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

class FenetreReelle : public ServeurBoutEnBout {
protected:
    // On a screen of that size ("1280x1024").
    explicit FenetreReelle(const std::string& ATailleEcran = "1280x1024") : Ecran(ATailleEcran) {}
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
        OuvrirConsole();
    }
    // The window shown, then unlocked, at a start that serves the start base.
    void OuvrirConsole() {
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
        environnement.insert(environnement.end(), EnvironnementEnPlus.begin(), EnvironnementEnPlus.end());
        // A sanitized build's server reports as the test does (the X and font libraries' caches
        // are not its leaks).
        for (const char* nom : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char* valeur = std::getenv(nom))
                environnement.push_back(std::string(nom) + "=" + valeur);
        Serveur = std::make_unique<TProcessusServeurBoutEnBout>(Dossier, std::string(), environnement,
                                                                std::vector<std::string>{"-fenetres"});
    }
    // The program stopped in order, then started again on a screen of another size, as on the
    // machine's next session.
    void RelancerSurEcran(const std::string& ATaille) {
        ArretEnOrdre();
        Ecran.Allumer(ATaille);
        ASSERT_TRUE(Ecran.Pret()) << Ecran.Motif();
        Lancer();
        ASSERT_EQ(Serveur->Ligne(), LigneEnService());
        OuvrirConsole();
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
        for (TControleEcran& f : arbre.Fenetres) {
            if (Echelle != 1) f.Echelonner(Echelle);
            if (const auto position = Ecran.Position(f.Id))
                f.Deplacer(position->first - f.X, position->second - f.Y);
        }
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
        Ecran.Capturer(0, 0, Ecran.Largeur(), Ecran.Hauteur()).EnregistrerPng(dossier / (AEtape + ".png"));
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
    // More variables for the program ("NAME=value"): its locale, a scale factor.
    std::vector<std::string> EnvironnementEnPlus;
    // The scale factor the program draws with (QT_SCALE_FACTOR): the tree's places are its own
    // pixels, the screen's are that many times as many.
    double Echelle = 1;
};

} // namespace
