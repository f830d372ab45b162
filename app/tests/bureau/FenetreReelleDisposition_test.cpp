// The administration window of the real executable on a real X server, looked at as a person
// does: made as small as it goes and as large as a screen gives, each page whole, nothing cut or
// covered; the texts that must read; the large padlock of the locked console; the fields that
// take a typed value, which refuse what they cannot hold and say so where it is typed; the
// piloting window placed and skinned as the other forms. Controls are found by their names in
// the window's own tree (ArbreFenetres.h), the input goes through the X server.

#include "app/tests/bureau/FenetreReelleEssai.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

bool Dans(const TControleEcran& AControle, const TControleEcran& AContenant) {
    return AControle.X >= AContenant.X && AControle.Y >= AContenant.Y &&
           AControle.X + AControle.Largeur <= AContenant.X + AContenant.Largeur &&
           AControle.Y + AControle.Hauteur <= AContenant.Y + AContenant.Hauteur;
}

bool SeChevauchent(const TControleEcran& A, const TControleEcran& B) {
    return A.X < B.X + B.Largeur && B.X < A.X + A.Largeur && A.Y < B.Y + B.Hauteur && B.Y < A.Y + A.Hauteur;
}

std::string Decrire(const TControleEcran& AControle) {
    return AControle.Classe + "#" + AControle.Nom + (AControle.Texte.empty() ? "" : " \"" + AControle.Texte.substr(0, 40) + "\"") +
           " (" + std::to_string(AControle.X) + "," + std::to_string(AControle.Y) + " " +
           std::to_string(AControle.Largeur) + " x " + std::to_string(AControle.Hauteur) + ")";
}

// What a person sees wrong in a page: a control that lies outside the page or outside the
// control that holds it (cut by its edge: a page's frame larger than its display, which would
// scroll, among them), two controls side by side that cover each other, a tab of a strip cut
// or scrolled out of it.
void ChercherDefauts(const TControleEcran& AControle, const TControleEcran& APage, const std::string& AChemin,
                     std::vector<std::string>& ADefauts) {
    std::vector<const TControleEcran*> enfants;
    for (const TControleEcran& e : AControle.Enfants)
        if (e.Visible && e.Largeur > 0 && e.Hauteur > 0) enfants.push_back(&e);
    for (size_t i = 0; i < enfants.size(); ++i) {
        const TControleEcran& e = *enfants[i];
        const std::string chemin = AChemin + " > " + Decrire(e);
        if (!Dans(e, APage)) ADefauts.push_back("hors de la page : " + chemin);
        else if (!Dans(e, AControle)) ADefauts.push_back("hors de son parent : " + chemin);
        for (size_t j = i + 1; j < enfants.size(); ++j)
            if (SeChevauchent(e, *enfants[j])) ADefauts.push_back("chevauche " + Decrire(*enfants[j]) + " : " + chemin);
        ChercherDefauts(e, APage, chemin, ADefauts);
    }
    for (const TControleEcran& onglet : AControle.Elements)
        if (onglet.Genre == "onglet" && onglet.Visible && !Dans(onglet, AControle))
            ADefauts.push_back("onglet coupé \"" + onglet.Texte + "\" : " + AChemin);
}

std::vector<std::string> DefautsPage(const TControleEcran& APage) {
    std::vector<std::string> defauts;
    ChercherDefauts(APage, APage, Decrire(APage), defauts);
    return defauts;
}

// The contrast ratio of two colours as the accessibility guidelines measure it, from 1 to 21.
double RapportContraste(uint32_t A, uint32_t B) {
    const auto luminance = [](uint32_t C) {
        const auto canal = [](uint32_t V) {
            const double c = double(V & 0xFF) / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(C >> 16) + 0.7152 * canal(C >> 8) + 0.0722 * canal(C);
    };
    const double a = luminance(A), b = luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// How far the most standing-out pixel of a capture stands out from its most frequent one (its
// background): 1 when it holds a single colour, where a text would be invisible.
double ContrasteTexte(const TCaptureEcran& ACapture) {
    std::map<uint32_t, size_t> comptes;
    for (uint32_t p : ACapture.Pixels) ++comptes[p];
    if (comptes.empty()) return 1;
    const uint32_t fond = std::max_element(comptes.begin(), comptes.end(), [](const auto& A, const auto& B) {
                              return A.second < B.second;
                          })->first;
    double meilleur = 1;
    for (const auto& [couleur, nombre] : comptes) meilleur = std::max(meilleur, RapportContraste(couleur, fond));
    return meilleur;
}

// The pages of the main window and their displays, by the names of their sheets.
const struct TPageDisposition {
    const char* Onglet;
    std::vector<const char*> Affichages;
} cPagesDisposition[] = {
    {"ADMIN", {"FeuilleGroupes", "FeuilleUtilisateurs", "FeuilleRecapitulatif"}},
    {"PARAMSECU", {"FeuilleGestionAdresses", "FeuilleConnexions"}},
    {"PARAMCONNEX", {}},
    {"SERVEURACTIF", {}},
};

class FenetreReelleDisposition : public FenetreReelle {
protected:
    // The main window resized by its bottom-right corner, as the window manager lets a person
    // do it (Alt and the right button dragged from near that corner), until it is ALargeur x
    // AHauteur or as near as the window lets it; its size then. It is first brought near the
    // screen's top-left corner, for the room to grow.
    std::pair<int, int> Redimensionner(int ALargeur, int AHauteur) {
        std::pair<int, int> taille{0, 0};
        for (int essai = 0; essai < 4; ++essai) {
            Ecran.AttendreRepos();
            const TArbreFenetres arbre = Arbre();
            const TControleEcran* f = arbre.Fenetre("FormServeurPrincipal");
            if (!f) return taille;
            taille = {f->Largeur, f->Hauteur};
            if (taille == std::pair{ALargeur, AHauteur}) break;
            if (f->X > 20 || f->Y > 20) {
                Ecran.Glisser(f->X + 40, f->Y + 40, 50, 50, 1, {"Alt_L"});
                continue;
            }
            const int x = f->X + f->Largeur - 20, y = f->Y + f->Hauteur - 20;
            Ecran.Glisser(x, y, x + ALargeur - f->Largeur, y + AHauteur - f->Hauteur, 3, {"Alt_L"});
            const auto avant = taille;
            AttendreQue(
                [&] {
                    const TArbreFenetres apres = Arbre();
                    const TControleEcran* g = apres.Fenetre("FormServeurPrincipal");
                    return g && std::pair{g->Largeur, g->Hauteur} != avant;
                },
                3s);
        }
        Ecran.AttendreRepos();
        const TArbreFenetres arbre = Arbre(); // the window found points into it
        if (const TControleEcran* f = arbre.Fenetre("FormServeurPrincipal")) taille = {f->Largeur, f->Hauteur};
        return taille;
    }
    // Each page and display shown in turn, its faults reported under the size's name; the
    // window's title block and tab strip with them.
    void VerifierPages(const std::string& ATaille) {
        for (const TPageDisposition& page : cPagesDisposition) {
            ASSERT_TRUE(Onglet(page.Onglet)) << page.Onglet;
            std::vector<std::string> affichages(page.Affichages.begin(), page.Affichages.end());
            if (affichages.empty()) affichages.emplace_back();
            for (const std::string& affichage : affichages) {
                const std::string nom = std::string(page.Onglet) + (affichage.empty() ? "" : "-" + affichage);
                SCOPED_TRACE(ATaille + " " + nom);
                if (!affichage.empty()) {
                    // The summary shows only while the base keeps copies of users.
                    if (!Arbre().Chercher([&](const TControleEcran& c) { return c.Genre == "onglet" && c.Nom == affichage; }))
                        continue;
                    ASSERT_TRUE(Onglet(affichage));
                }
                Ecran.AttendreRepos();
                Garder(ATaille + "-" + nom);
                const TArbreFenetres arbre = Arbre();
                const TControleEcran* fenetre = arbre.Fenetre("FormServeurPrincipal");
                ASSERT_TRUE(fenetre);
                const TControleEcran* feuille = fenetre->Chercher([&](const TControleEcran& c) {
                    return c.Genre.empty() && c.Nom == page.Onglet;
                });
                ASSERT_TRUE(feuille);
                EXPECT_TRUE(Dans(*feuille, *fenetre)) << Decrire(*feuille);
                const std::vector<std::string> defauts = DefautsPage(*feuille);
                EXPECT_TRUE(defauts.empty()) << defauts.size() << " défauts, le premier : " << defauts.front();
                for (const char* bloc : {"PanelHaut", "PanelTitre"}) {
                    const TControleEcran* b = fenetre->Chercher([&](const TControleEcran& c) { return c.Nom == bloc; });
                    ASSERT_TRUE(b) << bloc;
                    const std::vector<std::string> d = DefautsPage(*b);
                    EXPECT_TRUE(d.empty()) << d.size() << " défauts, le premier : " << d.front();
                }
                // The tab strip whole (none cut or scrolled out: the check above), the lock beside it.
                const TControleEcran* pages = fenetre->Chercher([](const TControleEcran& c) { return c.Nom == "ControleOnglets"; });
                const TControleEcran* verrou = fenetre->Chercher([](const TControleEcran& c) { return c.Nom == "BtnVerrou"; });
                ASSERT_TRUE(pages && verrou);
                for (const TControleEcran& barre : pages->Enfants)
                    for (const TControleEcran& o : barre.Elements)
                        if (o.Genre == "onglet" && o.Visible) {
                            EXPECT_TRUE(Dans(o, barre)) << "the tab \"" << o.Texte << "\" whole";
                            EXPECT_FALSE(SeChevauchent(o, *verrou)) << "the lock over the tab \"" << o.Texte << "\"";
                        }
                const std::vector<std::string> d = DefautsPage(*pages);
                EXPECT_TRUE(d.empty()) << d.size() << " défauts, le premier : " << d.front();
            }
        }
    }
};

} // namespace

// At its smallest and at 1235 x 885, every page of the main window and every display of its
// pages shows its controls whole: each inside its page and the control that holds it, none over
// another, the tab strip whole beside the lock, the backup and archive folders shortened in their
// middle rather than cut; the groups list keeps its rows; grown with the groups' page shown, the
// page shows its hint and the disconnection box where they belong, painted.
TEST_F(FenetreReelleDisposition, EveryPageIsWholeAtTheWindowsSmallestAndAtALargeSize) {
    ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
    const auto minimum = Redimensionner(100, 100);
    EXPECT_GT(minimum.first, 100);
    EXPECT_GT(minimum.second, 100);
    VerifierPages("minimum");
    {
        const TArbreFenetres arbre = Arbre();
        for (const char* nom : {"LabelNomSauvegarde", "LabelNomArchivage"}) {
            const TControleEcran* l = arbre.Controle(nom, "FormServeurPrincipal");
            ASSERT_TRUE(l) << nom;
            EXPECT_TRUE(l->Texte.ends_with(std::string(nom) == "LabelNomSauvegarde" ? "SAUVEGARDES/" : "ARCHIVES/"))
                << "the folder's end shows: " << l->Texte;
        }
    }
    ASSERT_TRUE(Onglet("ADMIN"));
    ASSERT_TRUE(Onglet("FeuilleGroupes"));
    {
        const auto liste = AttendreControle("ListeProfilsUtilisateurs", "FormServeurPrincipal");
        const auto derniere = AttendreTexte("Consultation", "FormServeurPrincipal");
        ASSERT_TRUE(liste && derniere);
        EXPECT_TRUE(Dans(*derniere, *liste)) << "the groups' rows in view";
        EXPECT_GE(liste->Hauteur, 150) << "more than its titles and a row";
    }
    // Grown with the groups' page shown.
    EXPECT_EQ(Redimensionner(1235, 885), (std::pair{1235, 885}));
    {
        Ecran.AttendreRepos();
        const TArbreFenetres arbre = Arbre();
        const TControleEcran* feuille = arbre.Controle("ADMIN", "FormServeurPrincipal");
        ASSERT_TRUE(feuille);
        for (const char* nom : {"LabelProblemeAffichageDroit", "GBDeconnexionAutomatique"}) {
            const TControleEcran* c = arbre.Controle(nom, "FormServeurPrincipal");
            ASSERT_TRUE(c) << nom << " shows";
            EXPECT_TRUE(Dans(*c, *feuille)) << Decrire(*c);
            EXPECT_GT(ContrasteTexte(Ecran.Capturer(c->X, c->Y, c->Largeur, c->Hauteur)), 3.0) << nom << " painted";
        }
    }
    VerifierPages("1235x885");
}

// Every window an administrator's day opens, shrunk by the window manager (Alt and the right
// button dragged from its bottom-right corner up to its top-left one, as far as it goes): each
// control stays inside the window, and each button as wide as it opened, its caption whole. The
// restoration's list gives up its room, its name and buttons kept; the forms laid out for their
// size keep it.
TEST_F(FenetreReelleDisposition, EveryWindowOfTheDayShrunkByTheWindowManagerKeepsItsControlsWhole) {
    const auto verifier = [&](const std::string& AFenetre) {
        SCOPED_TRACE(AFenetre);
        ASSERT_TRUE(AttendreFenetre(AFenetre));
        Ecran.AttendreRepos();
        std::map<std::string, int> largeurs;
        {
            const TArbreFenetres arbre = Arbre();
            const TControleEcran* f = arbre.Fenetre(AFenetre);
            ASSERT_TRUE(f);
            std::vector<const TControleEcran*> boutons;
            f->Tous([](const TControleEcran& c) { return c.Classe == "TVqbsSkinButton" && !c.Nom.empty(); }, boutons);
            for (const TControleEcran* b : boutons) largeurs[b->Nom] = b->Largeur;
            Ecran.Glisser(f->X + f->Largeur - 8, f->Y + f->Hauteur - 8, f->X + 60, f->Y + 40, 3, {"Alt_L"});
        }
        Ecran.AttendreRepos();
        Garder("reduite-" + AFenetre);
        const TArbreFenetres arbre = Arbre();
        const TControleEcran* f = arbre.Fenetre(AFenetre);
        ASSERT_TRUE(f);
        std::vector<const TControleEcran*> controles;
        f->Tous([&](const TControleEcran& c) { return &c != f && c.Genre.empty() && c.Largeur > 0 && c.Hauteur > 0; },
                controles);
        std::vector<std::string> defauts;
        for (const TControleEcran* c : controles)
            if (!Dans(*c, *f)) defauts.push_back("hors de la fenêtre : " + Decrire(*c));
        for (const auto& paire : largeurs) {
            const auto& nom = paire.first;
            const auto largeur = paire.second;
            const TControleEcran* b = f->Chercher([&](const TControleEcran& c) { return c.Nom == nom; });
            if (!b) defauts.push_back("disparu : " + nom);
            else if (b->Largeur < largeur)
                defauts.push_back("rétréci de " + std::to_string(largeur) + " : " + Decrire(*b));
        }
        EXPECT_TRUE(defauts.empty()) << f->Largeur << " x " << f->Hauteur << ", " << defauts.size()
                                     << " défauts, le premier : " << defauts.front();
        Touches({"Escape"});
    };
    const TOuverture jour[] = {
        {"AboutBox", {"Aide1", "Apropos1"}},
        {"FicheMotDePasse", {"FileMenu", "Utilitaires1", "CmdModifierMotDePasse"}},
        {"FicheBaseUtilisateur", {"FileMenu", "CmdAdminUserAppliCharge"}},
        {"FicheModaleUtilisateursConnectes", {}, "BtnAfficherConnectes"},
        {"BoiteParametresSauvegarde", {}, "BtnSauvegarde"},
        {"FicheRestaurationBase", {"FileMenu", "Utilitaires1", "CmdRestaurerSauvegarde"}},
        {"FicheExportIcalAuto", {"FileMenu", "CmdExporterAutoICAL"}},
        {"FicheExportationAutoVarenta", {"FileMenu", "VARENTATitre", "CmdConfigExportAutoVarenta"}},
        {"FicheExportation", {"FileMenu", "VARENTATitre", "CmdPreparerBasePourVarenta"}},
        {"RechercheFichiers", {"FileMenu", "Utilitaires1", "CmdRechercherBase"}},
        {"FicheConfigAdminWindows", {"Assistance2", "CmdConfigurationAdminWindowsC"}},
        // A message box: "La sauvegarde de la base est faite."
        {"Information - TLX 2012", {"FileMenu", "Utilitaires1", "CmdSauvegarderMaintenant"}},
    };
    for (const TOuverture& o : jour) {
        ASSERT_TRUE(Ouvrir(o)) << o.Fenetre;
        verifier(o.Fenetre);
        ASSERT_TRUE(AttendreFermeture(o.Fenetre)) << o.Fenetre;
    }
    // Out of service: the text import's window, the mail's settings and profiles, the STSWEB and
    // SIECLE imports' first windows, then the new year's.
    const fs::path source = Dossier / "matieres.csv";
    std::ofstream(source) << "Code;Libellé\nMATH;Mathématiques\nFRAN;Français\n";
    ASSERT_TRUE(OuvrirImportTexte(source));
    verifier("FicheNewImport");
    ASSERT_TRUE(FormatDecline());
    const TOuverture horsService[] = {
        // The mail's settings, given only while no client can be sending any.
        {"FicheParametresInternet", {"Assistance2", "CmdParametresConnexion"}},
        {"FicheGestionProfilsMessagerie", {"Assistance2", "CmdGererProfilsMessagerie"}},
        {"FicheChoixImportSTS", {"FileMenu", "STSTitre", "STSWEBConstruireBase"}},
        {"FicheImportSconet", {"FileMenu", "SCONETTitre", "CmdRecupererElevesSCONET"}},
    };
    for (const TOuverture& o : horsService) {
        ASSERT_TRUE(Ouvrir(o)) << o.Fenetre;
        verifier(o.Fenetre);
        ASSERT_TRUE(AttendreFermeture(o.Fenetre)) << o.Fenetre;
    }
    ASSERT_TRUE(Menu({"FileMenu", "NouvelleBase", "CmdNouvelleBaseApartirduneanciennebase"}));
    ASSERT_TRUE(AttendreFenetre("Ouvrir une base"));
    ASSERT_TRUE(Saisir("fileNameEdit", (DossierDonnees() / "BaseServeur.tlx").string(), "Ouvrir une base"));
    Touches({"Return"});
    verifier("FicheChangementAnneeScolaire");
    EXPECT_TRUE(AttendreFermeture("FicheChangementAnneeScolaire"));
}

// The locked console's large padlock, beside "Cliquez sur le cadenas pour le déverrouiller.",
// asks the password as the strip's small one does, and the password opens the console.
TEST_F(FenetreReelleDisposition, TheLockedConsolesLargePadlockUnlocksIt) {
    ASSERT_TRUE(Cliquer("BtnVerrou"));
    ASSERT_TRUE(AttendreControle("AccueilTlxServeur")) << "locked";
    const auto cadenas = AttendreControle("CadenasAccueil", "FormServeurPrincipal");
    ASSERT_TRUE(cadenas);
    const auto accueil = AttendreControle("AccueilTlxServeur");
    ASSERT_TRUE(accueil);
    EXPECT_TRUE(Dans(*cadenas, *accueil));
    EXPECT_GE(cadenas->Largeur, 40) << "the large one, not the strip's";
    Garder("1-verrouillee");
    ASSERT_TRUE(Cliquer(cadenas));
    ASSERT_TRUE(Identifier(cMotDePasseBoutEnBout, false)) << "the password asked";
    EXPECT_TRUE(AttendreQue([&] { return !Arbre().Controle("AccueilTlxServeur"); })) << "unlocked";
    Garder("2-deverrouillee");
}

// In the user-base window, before a group is chosen, the disabled disconnection texts read on the
// window's page as they do in the main window's.
TEST_F(FenetreReelleDisposition, TheUserBaseWindowsDisabledTextsRead) {
    ASSERT_TRUE(Menu({"FileMenu", "CmdAdminUserAppliCharge"}));
    ASSERT_TRUE(AttendreFenetre("FicheBaseUtilisateur"));
    Ecran.AttendreRepos();
    Garder("1-fenetre");
    const TArbreFenetres arbre = Arbre();
    for (const char* nom : {"CBDeconnexionAutomatique", "LabelFinDeconnexionAutomatique"}) {
        const TControleEcran* c = arbre.Controle(nom, "FicheBaseUtilisateur");
        ASSERT_TRUE(c) << nom;
        EXPECT_FALSE(c->Actif) << nom << ": no group chosen";
        EXPECT_GT(ContrasteTexte(Ecran.Capturer(c->X, c->Y, c->Largeur, c->Hauteur)), 1.5) << nom << " reads";
    }
}

// The archive's daily time takes only a time of day: "zz" or "25h" is refused as it is typed and
// said under the field, the time held shown; a time typed is the one written even when the box
// is closed from its button at once; emptied and left, the field gets its time back and says why.
TEST_F(FenetreReelleDisposition, TheArchiveTimeTakesOnlyATimeOfDayAndSaysWhy) {
    const std::string refus = "Une heure de 0h00 à 23h59 (8h30, 17h) : la saisie qui n'en est pas une est refusée.";
    ASSERT_TRUE(Cliquer("BtnSauvegarde"));
    ASSERT_TRUE(AttendreFenetre("BoiteParametresSauvegarde"));
    const auto champ = AttendreControle("PanelSaisieArchivageHeure", "BoiteParametresSauvegarde");
    ASSERT_TRUE(champ);
    const std::string tenue = champ->Texte;
    ASSERT_FALSE(tenue.empty());
    // "25h": its 5 refused, the rest taken.
    for (const auto& [tape, reste] : {std::pair{"zz", tenue}, std::pair{"25h", std::string("2h")}}) {
        SCOPED_TRACE(tape);
        ASSERT_TRUE(Saisir("PanelSaisieArchivageHeure", tape, "BoiteParametresSauvegarde"));
        EXPECT_TRUE(AttendreTexte(refus)) << "said under the field";
        const auto apres = AttendreControle("PanelSaisieArchivageHeure", "BoiteParametresSauvegarde");
        ASSERT_TRUE(apres);
        EXPECT_EQ(apres->Texte, reste);
    }
    Garder("1-refus");
    // Typed, then the box closed from its button without leaving the field.
    ASSERT_TRUE(Saisir("PanelSaisieArchivageHeure", "8h30", "BoiteParametresSauvegarde"));
    ASSERT_TRUE(Cliquer("VqBFermer", "BoiteParametresSauvegarde"));
    ASSERT_TRUE(AttendreFermeture("BoiteParametresSauvegarde"));
    ASSERT_TRUE(Cliquer("BtnSauvegarde"));
    ASSERT_TRUE(AttendreFenetre("BoiteParametresSauvegarde"));
    const auto montre = [&](const std::string& AHeure) {
        return bool(Attendre([&](const TArbreFenetres& A) {
            const TControleEcran* c = A.Controle("PanelSaisieArchivageHeure", "BoiteParametresSauvegarde");
            return c && c->Texte == AHeure ? c : nullptr;
        }));
    };
    EXPECT_TRUE(montre("8h30")) << "the time typed was written";
    // Emptied and left with Tab: the time comes back, and why is said.
    ASSERT_TRUE(Cliquer("PanelSaisieArchivageHeure", "BoiteParametresSauvegarde"));
    Ecran.Touche("a", {"Control_L"});
    Touches({"BackSpace", "Tab"});
    EXPECT_TRUE(AttendreTexte(refus));
    EXPECT_TRUE(montre("8h30"));
    Garder("2-vide");
    Touches({"Escape"});
}

// "Par défaut" sets the folder the server's tasks write their backups to when none is set, in
// the program's data folder: the one beside the installed program could not be made.
TEST_F(FenetreReelleDisposition, TheDefaultBackupFolderIsTheOneTheServersTasksWriteTo) {
    ASSERT_TRUE(Cliquer("BtnSauvegarde"));
    ASSERT_TRUE(AttendreFenetre("BoiteParametresSauvegarde"));
    ASSERT_TRUE(Cliquer("BtnRepDefautSauvegarde", "BoiteParametresSauvegarde"));
    const auto montre = [&](const std::string& AFin) {
        return bool(Attendre([&](const TArbreFenetres& A) {
            const TControleEcran* c = A.Controle("LabelRepertoireSauvegarde", "BoiteParametresSauvegarde");
            return c && c->Texte.ends_with(AFin) ? c : nullptr;
        }));
    };
    EXPECT_TRUE(montre("SERVEUR/SAUVEGARDES")) << "the data folder's";
    Garder("1-defaut");
    ASSERT_TRUE(Cliquer("VqBFermer", "BoiteParametresSauvegarde"));
    ASSERT_TRUE(AttendreFermeture("BoiteParametresSauvegarde"));
}

// Out of service, a TCP port of letters or of more digits than any port is refused as soon as it
// is typed, said under its panel, and the server keeps its port: it serves on it once in service.
TEST_F(FenetreReelleDisposition, AConnectionPortThatIsNoPortIsRefusedUnderItsPanel) {
    ASSERT_TRUE(Activer(false));
    ASSERT_TRUE(Onglet("PARAMCONNEX"));
    const auto panel = AttendreControle("PanelSaisiePortDEcouteTCP");
    ASSERT_TRUE(panel);
    const std::string port = panel->Texte;
    const struct {
        const char* Tape;
        std::string Dit;
    } cas[] = {
        {"abc", "Impossible de trouver le service abc. Vérifier l'orthographe ou définir le service."},
        {"12345678901234567890", "12345678901234567890 n'est pas un numéro de port valide."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Tape);
        ASSERT_TRUE(Cliquer("PanelSaisiePortDEcouteTCP"));
        Ecran.Touche("a", {"Control_L"});
        Ecran.Taper(c.Tape);
        Touches({"Tab"});
        EXPECT_TRUE(AttendreTexte(c.Dit)) << "said under the panel";
        EXPECT_EQ(AttendreControle("PanelSaisiePortDEcouteTCP")->Texte, port) << "the port kept";
        Garder(std::string("refus-") + c.Tape);
    }
    EXPECT_FALSE(Arbre().Fenetre("Information - TLX 2012")) << "no box besides";
    ASSERT_TRUE(Activer(true)) << "served on the port kept";
}

// The messaging parameters' SMTP port takes only a port: letters are refused as they are typed and
// said under the field.
TEST_F(FenetreReelleDisposition, TheSmtpPortTakesOnlyAPort) {
    ASSERT_TRUE(Activer(false));
    ASSERT_TRUE(Menu({"Assistance2", "CmdParametresConnexion"}));
    ASSERT_TRUE(AttendreFenetre("FicheParametresInternet"));
    const auto champ = AttendreControle("EditPortSmtp", "FicheParametresInternet");
    ASSERT_TRUE(champ);
    const std::string port = champ->Texte;
    ASSERT_TRUE(Saisir("EditPortSmtp", "abc", "FicheParametresInternet"));
    EXPECT_TRUE(AttendreTexte("Un numéro de port de 1 à 65535 : la saisie qui n'en est pas un est refusée."));
    EXPECT_EQ(AttendreControle("EditPortSmtp", "FicheParametresInternet")->Texte, port);
    Garder("1-refus");
    ASSERT_TRUE(Saisir("EditPortSmtp", "5870", "FicheParametresInternet"));
    EXPECT_EQ(AttendreControle("EditPortSmtp", "FicheParametresInternet")->Texte, "5870");
    ASSERT_TRUE(Saisir("EditPortSmtp", "99999", "FicheParametresInternet"));
    EXPECT_EQ(AttendreControle("EditPortSmtp", "FicheParametresInternet")->Texte, "9999") << "its last digit refused";
    Touches({"Escape"});
}

namespace {

// Beside a server of its own port: the window asks the account to pilot it with.
class FenetreReelleDispositionPilotage : public FenetreReelleDisposition {
protected:
    void SetUp() override {
        Pilotage = true;
        FenetreReelleDisposition::SetUp();
    }
};

// The centre of the screen, as the window manager reports its size.
bool AuCentre(const TControleEcran& AFenetre) {
    const int x = AFenetre.X + AFenetre.Largeur / 2, y = AFenetre.Y + AFenetre.Hauteur / 2;
    return std::abs(x - 640) <= 40 && std::abs(y - 512) <= 60;
}

} // namespace

// The piloting log-in box is a rounded skinned form as the other password windows (its own band,
// no frame of the window manager), on the screen's middle; the piloting window opens there too.
TEST_F(FenetreReelleDispositionPilotage, TheLogInBoxAndTheWindowArePlacedAndSkinnedAsTheOtherForms) {
    const auto boite = AttendreFenetre("BoiteConnexionPilotage");
    ASSERT_TRUE(boite);
    Ecran.AttendreRepos();
    Garder("1-connexion");
    EXPECT_TRUE(AuCentre(*boite)) << boite->X << "," << boite->Y;
    EXPECT_EQ(Ecran.Cadre(boite->Id), 0) << "no window manager's frame round it";
    EXPECT_TRUE(boite->Chercher([](const TControleEcran& c) { return c.Classe == "TVqSkinPanelTitreDlg"; }))
        << "its own band";
    ASSERT_TRUE(Saisir("EditIdentifiant", "SPR", "BoiteConnexionPilotage"));
    ASSERT_TRUE(Saisir("EditMotDePasse", cMotDePasseBoutEnBout, "BoiteConnexionPilotage"));
    Touches({"Return"});
    ASSERT_TRUE(AttendreFermeture("BoiteConnexionPilotage")) << "Enter logs in";
    const auto fenetre = AttendreFenetre("FormServeurPrincipal");
    ASSERT_TRUE(fenetre);
    Ecran.AttendreRepos();
    const auto placee = AttendreFenetre("FormServeurPrincipal");
    ASSERT_TRUE(placee);
    Garder("2-pilotage");
    EXPECT_TRUE(AuCentre(*placee)) << placee->X << "," << placee->Y;
}

// For the gallery: the main window at its smallest and at 1235 x 885 on each page, and the file
// dialog with its columns. Run by scripts/screenshots --xvfb with the other real-window pictures.
TEST_F(FenetreReelleDisposition, DISABLED_GalerieTailles) {
    ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
    const char* pages[][2] = {{"ADMIN", "utilisateurs"},
                              {"PARAMSECU", "securite"},
                              {"PARAMCONNEX", "connexion"},
                              {"SERVEURACTIF", "connectes"}};
    for (const auto& [taille, l, h] : {std::tuple{"minimum", 100, 100}, std::tuple{"1235x885", 1235, 885}}) {
        Redimensionner(l, h);
        for (const auto& [page, nom] : pages) {
            ASSERT_TRUE(Onglet(page));
            GarderGalerie(std::string("reelle-") + taille + "-page-" + nom);
        }
    }
    Clients.clear();
    ASSERT_TRUE(Activer(false));
    ASSERT_TRUE(Menu({"FileMenu", "ImportExport1", "CmdImporterASCII"}));
    ASSERT_TRUE(AttendreFenetre("DialogueImportTexte"));
    GarderGalerie("reelle-dialogue-fichiers", "DialogueImportTexte");
    Touches({"Escape"});
}

// For the gallery: the piloting log-in box on the real screen, then the piloting window.
TEST_F(FenetreReelleDispositionPilotage, DISABLED_GaleriePilotage) {
    ASSERT_TRUE(AttendreFenetre("BoiteConnexionPilotage"));
    GarderGalerie("reelle-connexion-pilotage", "BoiteConnexionPilotage");
    ASSERT_TRUE(Saisir("EditIdentifiant", "SPR", "BoiteConnexionPilotage"));
    ASSERT_TRUE(Saisir("EditMotDePasse", cMotDePasseBoutEnBout, "BoiteConnexionPilotage"));
    Touches({"Return"});
    ASSERT_TRUE(AttendreFermeture("BoiteConnexionPilotage"));
    ASSERT_TRUE(AttendreFenetre("FormServeurPrincipal"));
    GarderGalerie("reelle-pilotage");
}
