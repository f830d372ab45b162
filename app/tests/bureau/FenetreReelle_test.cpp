// The administration window of the real executable, on a real X server, used as a person uses
// it through an administrator's day: the mouse and the keyboard through the X server, what it
// changes checked where it lands (the ports the server listens on, the files it writes, clients
// of the project's classes). Each control is found by its name in the window's own tree
// (ArbreFenetres.h), never by a place on the screen, so that a change of layout moves nothing
// here. Each step saves the screen and the tree in captures-bureau/ beside the test program.

#include "app/tests/bureau/FenetreReelleEssai.h"

namespace {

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
