// The administration window of the real executable on a real X server, where a person's habits
// meet its guards: a double click on a button that starts and stops the server, a question asked
// while a wait window shows, an import's report that must say what it found, the iCal export's
// refused folder. The mouse and the keyboard go through the X server; what changes is checked
// where it lands (the port, the clients, the base).

#include "app/tests/bureau/FenetreReelleEssai.h"

#include <QRect>

#include <algorithm>

namespace {

// A control whose text holds ATexte (a box's message holds its lines together).
const TControleEcran* TexteContenant(const TArbreFenetres& AArbre, const std::string& ATexte) {
    return AArbre.Chercher([&](const TControleEcran& c) { return c.Texte.find(ATexte) != std::string::npos; });
}

// Why the window is not whole on the screen and on top of every other: empty when it is, else
// the title of a window over it (where it lies: one beside it may come over it when moved), or
// that it goes past the screen's edge.
std::string Recouvrement(TEcranXvfb& AEcran, const TControleEcran& AFenetre) {
    if (!QRect(0, 0, 1280, 1024).contains(QRect(AFenetre.X, AFenetre.Y, AFenetre.Largeur, AFenetre.Hauteur)))
        return "past the screen's edge";
    const std::vector<TFenetreEcran> pile = AEcran.Empilement();
    const auto elle = std::find_if(pile.begin(), pile.end(), [&](const TFenetreEcran& f) { return f.Id == AFenetre.Id; });
    if (elle == pile.end()) return "not mapped";
    if (elle + 1 != pile.end()) return "under \"" + pile.back().Titre + "\"";
    return {};
}

// The fixture's steps, and the gallery's pictures of what these tests show when the screenshots
// ask for them (scripts/screenshots --xvfb names their folder in TLX_GALERIE_FENETRE).
class FenetreReelleGardes : public FenetreReelle {
protected:
    // The window that takes the input while it shows ATexte, once it does.
    std::optional<TControleEcran> ModaleAvec(const std::string& ATexte) {
        return Attendre([&](const TArbreFenetres& A) -> const TControleEcran* {
            const TControleEcran* m = A.Modale();
            return m && m->Chercher([&](const TControleEcran& c) { return c.Texte.find(ATexte) != std::string::npos; })
                       ? m
                       : nullptr;
        });
    }
    // The window (by its name or title) kept in the gallery as ANom, when the gallery is made.
    void Illustrer(const std::string& ANom, const TControleEcran& AFenetre) {
        if (std::getenv("TLX_GALERIE_FENETRE")) GarderGalerie(ANom, AFenetre.Nom.empty() ? AFenetre.Titre : AFenetre.Nom);
    }
    void Illustrer(const std::string& ANom, const std::string& AFenetre) {
        if (const auto f = AttendreFenetre(AFenetre)) Illustrer(ANom, *f);
    }
    // The texts of a list's cells, in the report window.
    std::vector<std::string> Cellules(const std::string& AListe) {
        std::vector<std::string> textes;
        const TArbreFenetres arbre = Arbre();
        std::vector<const TControleEcran*> trouvees;
        if (const TControleEcran* liste = arbre.Controle(AListe, "FicheRapportDetaille"))
            liste->Tous([](const TControleEcran& c) { return c.Genre == "cellule"; }, trouvees);
        for (const TControleEcran* c : trouvees) textes.push_back(c->Texte);
        return textes;
    }
};

} // namespace

// A double click on the activation button does what one click does: "Mettre en service" leaves
// the base in service, "Arrêter le serveur" (nobody connected) leaves it stopped; the second
// click never undoes the first.
TEST_F(FenetreReelleGardes, ADoubleClickOnTheActivationButtonActsOnce) {
    const struct {
        bool EnServiceAvant;
        const char* Texte;
    } cas[] = {{false, "Mettre en service"}, {true, "Arrêter le serveur"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Texte);
        if (PortEcoute(PortTcp) != c.EnServiceAvant) {
            ASSERT_TRUE(Activer(c.EnServiceAvant));
        }
        const auto bouton = AttendreControle("btnActivation");
        ASSERT_TRUE(bouton);
        ASSERT_EQ(bouton->Texte, c.Texte);
        ASSERT_TRUE(Cliquer(bouton, 1, 2));
        ASSERT_TRUE(AttendreQue([&] { return PortEcoute(PortTcp) != c.EnServiceAvant; })) << "one click's work done";
        Ecran.AttendreRepos();
        Garder(std::string("double-clic-") + (c.EnServiceAvant ? "arret" : "mise-en-service"));
        EXPECT_NE(PortEcoute(PortTcp), c.EnServiceAvant) << "the second click did not undo it";
        const auto apres = AttendreControle("btnActivation");
        ASSERT_TRUE(apres);
        EXPECT_NE(apres->Texte, c.Texte);
    }
}

// The same double click on "Arrêter le serveur" with a client connected asks first; "Non" keeps
// the server serving and the client connected.
TEST_F(FenetreReelleGardes, ADoubleClickOnStopTheServerWithAClientAsksAndKeepsTheClient) {
    TClientServeurEssai& client = ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
    const TDeconnexionsRecues deconnexions(client);
    const auto bouton = AttendreControle("btnActivation");
    ASSERT_TRUE(bouton);
    EXPECT_EQ(bouton->Texte, "Arrêter le serveur");
    ASSERT_TRUE(Cliquer(bouton, 1, 2));
    const auto question = ModaleAvec("Confirmez-vous l'arrêt du serveur ?");
    ASSERT_TRUE(question) << "the stop asks";
    Garder("1-question");
    Illustrer("reelle-question-arret", *question);
    EXPECT_TRUE(PortEcoute(PortTcp));
    ASSERT_TRUE(Cliquer("VqBNo"));
    Ecran.AttendreRepos();
    essaitcp::Traiter(20);
    EXPECT_TRUE(deconnexions.Causes.empty()) << "the client is kept";
    EXPECT_TRUE(PortEcoute(PortTcp)) << "still in service";
    EXPECT_FALSE(TexteContenant(Arbre(), "Confirmez-vous l'arrêt du serveur ?")) << "asked once";
    // The client still works.
    EXPECT_FALSE(TTransfertsBoutEnBout(client).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
}

// The pupils' first import on a base that holds typed numbers of pupils asks before it drops
// them: the question shows whole and on top, no wait window over it. The import's report then
// tells what it found: a birth date that is no date left empty (never the zero date written
// out), a refused pupil's reason beside his line.
TEST_F(FenetreReelleGardes, ThePupilsFirstImportAsksUncoveredAndItsReportTellsWhatItFound) {
    const fs::path source = Dossier / "eleves.csv";
    std::ofstream(source) << "Nom;Prénom;Né(e) le\nDupont;Jean;31/02/2010\nMartin;Léa;pasunedate\nPetit;;01/01/2010\n";
    ASSERT_TRUE(OuvrirImportTexte(source));
    ASSERT_TRUE(ChoisirDansCombo("CBChoixDonnees", "FicheNewImport", "Elèves"));
    ASSERT_TRUE(AssocierColonne(0, {"Nom"}));
    ASSERT_TRUE(AssocierColonne(1, {"Prénom"}));
    ASSERT_TRUE(AssocierColonne(2, {"Né(e) le"}));
    ASSERT_TRUE(Cliquer("CBChampsPremiereLigne", "FicheNewImport"));
    Garder("1-colonnes");
    ASSERT_TRUE(Cliquer("BtnImporter", "FicheNewImport"));
    const std::string question =
        "Confirmez-vous la suppression des effectifs saisis des classes, groupes et parties de classe ?";
    const auto boite = ModaleAvec(question);
    ASSERT_TRUE(boite) << "the question is the window that takes the input";
    Ecran.AttendreRepos();
    Garder("2-question");
    EXPECT_EQ(Recouvrement(Ecran, *boite), "");
    Illustrer("reelle-import-question", *boite);
    ASSERT_TRUE(Cliquer("VqBYes"));
    ASSERT_TRUE(AttendreFenetre("FicheTlxVoirRapport")) << "the import is told done";
    ASSERT_TRUE(Cliquer("BtnVoirLeRapport", "FicheTlxVoirRapport"));
    ASSERT_TRUE(AttendreFenetre("FicheRapportDetaille"));
    Garder("3-rapport");
    // The two dates that were no dates: corrected to nothing, shown so.
    ASSERT_TRUE(Onglet("ListeCorrection"));
    Garder("4-corrections");
    Illustrer("reelle-rapport-corrections", "FicheRapportDetaille");
    const std::vector<std::string> corrigees = Cellules("ListeCorrection");
    EXPECT_EQ(std::ranges::count(corrigees, "<vide>"), 2) << "both dates read empty";
    EXPECT_EQ(std::ranges::count(corrigees, "30/12/1899"), 0) << "never the zero date";
    // The pupil without a first name: his reason beside his line.
    ASSERT_TRUE(Onglet("ListeRefus"));
    Garder("5-refus");
    Illustrer("reelle-rapport-refus", "FicheRapportDetaille");
    const std::vector<std::string> refusees = Cellules("ListeRefus");
    EXPECT_NE(std::ranges::find(refusees, "Le champ obligatoire \"Prénom\" est vide"), refusees.end())
        << "the reason is shown";
    ASSERT_TRUE(Cliquer("BtnFermer", "FicheRapportDetaille"));
    ASSERT_TRUE(AttendreFermeture("FicheRapportDetaille"));
    ASSERT_TRUE(Cliquer("BtnFermer", "FicheTlxVoirRapport"));
    ASSERT_TRUE(FormatDecline());
}

// A file without anything to import is told when it is opened, not left to an empty preview and a
// greyed "Importer".
TEST_F(FenetreReelleGardes, AnEmptyFileIsToldWhenOpened) {
    const fs::path source = Dossier / "vide.csv";
    std::ofstream{source};
    ASSERT_TRUE(Activer(false));
    ASSERT_TRUE(Menu({"FileMenu", "ImportExport1", "CmdImporterASCII"}));
    ASSERT_TRUE(AttendreFenetre("DialogueImportTexte"));
    ASSERT_TRUE(Saisir("fileNameEdit", source.string(), "DialogueImportTexte"));
    Touches({"Return"});
    const auto message = ModaleAvec("Import impossible: fichier vide ou contenu inexploitable");
    ASSERT_TRUE(message) << "told at once";
    Garder("1-fichier-vide");
    Illustrer("reelle-import-fichier-vide", *message);
    ASSERT_TRUE(Cliquer("VqBFermer"));
    ASSERT_TRUE(AttendreFenetre("FicheNewImport"));
    const auto importer = Attendre([](const TArbreFenetres& A) { return A.Controle("BtnImporter", "FicheNewImport"); });
    ASSERT_TRUE(importer);
    EXPECT_FALSE(importer->Actif);
}

// The iCal export with a folder outside the exports' root: "Tester" names the folder refused and
// the folder exports must lie under (never "Aucune donnée à exporter"), and "..." opens the
// chooser at that root, which "Valider" then sets.
TEST_F(FenetreReelleGardes, TheICalTestWithAFolderOutsideTheRootNamesTheFolder) {
    const fs::path dehors = Dossier / "ailleurs";
    fs::create_directories(dehors);
    ASSERT_TRUE(Menu({"FileMenu", "CmdExporterAutoICAL"}));
    ASSERT_TRUE(AttendreFenetre("FicheExportIcalAuto"));
    ASSERT_TRUE(Saisir("EditChemin", dehors.string(), "FicheExportIcalAuto"));
    Touches({"Tab"});
    ASSERT_TRUE(Cliquer("ButtonTester", "FicheExportIcalAuto"));
    const std::string racine = fs::canonical(DossierDonnees()).string() + "/EXPORTS";
    const std::string attendu = "Le répertoire " + dehors.string() + "/ est refusé.";
    const auto message = ModaleAvec(attendu);
    ASSERT_TRUE(message) << "the folder is named";
    Garder("1-dossier-refuse");
    Illustrer("reelle-export-ical-dossier-refuse", *message);
    EXPECT_TRUE(message->Chercher([&](const TControleEcran& c) { return c.Texte.find(racine) != std::string::npos; }))
        << "and the root";
    EXPECT_FALSE(TexteContenant(Arbre(), "Aucune donnée à exporter"));
    EXPECT_TRUE(fs::is_empty(dehors)) << "nothing written there";
    ASSERT_TRUE(Cliquer("VqBFermer"));
    ASSERT_TRUE(Cliquer("BtnParcourir", "FicheExportIcalAuto"));
    ASSERT_TRUE(AttendreFenetre("Choisir le répertoire d'export"));
    Garder("2-choix-racine");
    Illustrer("reelle-export-ical-choix-racine", "Choisir le répertoire d'export");
    ASSERT_TRUE(CliquerTexte("Valider", "Choisir le répertoire d'export"));
    ASSERT_TRUE(AttendreFermeture("Choisir le répertoire d'export"));
    const auto chemin = AttendreControle("EditChemin", "FicheExportIcalAuto");
    ASSERT_TRUE(chemin);
    EXPECT_EQ(chemin->Texte, racine + "/") << "the chooser opened at the exports' root";
    Touches({"Escape"});
    EXPECT_TRUE(AttendreFermeture("FicheExportIcalAuto"));
}
