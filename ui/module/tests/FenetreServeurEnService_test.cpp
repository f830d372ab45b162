// The server in window mode, in this process as the program runs it: the window module's
// application object, the server's start, and the administration window whose first show puts
// the start base in service. Clients made of the project's client-side classes log in on a
// loopback port; the window's activation button takes the base out of service and puts it back.

#include "ui/module/tests/FenetreServeurEssai.h"

#include <QDate>
#include <QLineEdit>
#include <QSignalBlocker>

#include "merge/FusionBasesTlx.h"
#include "server/miseenservice/ConnexionAdministration.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "services/calendar/UtilitaireAnneeScolaire.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "transport/EvenementsPointAcces.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)


TEST_F(FenetreServeurEnService, TheWindowPutsTheStartBaseInServiceAndItsButtonTakesItOutAndBack) {
    auto application = CreerApplication<TApplicationServeurTlx>();
    application->FOnIdleSupplementaire = {};
    bool parcouru = false;
    PosterApresDemarrage([&] {
        QWidget* fenetre = FenetrePrincipale();
        TFermeture fermeture{this, fenetre};
        ASSERT_TRUE(fenetre);
        EXPECT_TRUE(fenetre->isVisible());
        auto* activation = fenetre->findChild<QPushButton*>(QStringLiteral("btnActivation"));
        auto* titre = fenetre->findChild<QLabel*>(QStringLiteral("LabelTitre"));
        ASSERT_TRUE(activation && titre);
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        ASSERT_TRUE(serveur && serveur->EstActif()) << "the first show put the start base in service";
        EXPECT_TRUE(titre->text().startsWith(QStringLiteral("Serveur TLX - Base en service :"))) << titre->text().toStdString();
        EXPECT_EQ(activation->text(), QStringLiteral("Arrêter le serveur"));

        auto* connectes = fenetre->findChild<QLabel*>(QStringLiteral("LabelNomConnectes"));
        ASSERT_TRUE(connectes);
        EXPECT_EQ(connectes->text(), QStringLiteral("Aucun"));
        TClientServeurEssai& premier = NouveauClient();
        ASSERT_NE(premier.Connexion, 0);
        ASSERT_EQ(premier.SeConnecter(u"SPR", FromUtf8(cMotDePasse), DemandeModif), AutoriseModif);
        EXPECT_NE(CreerLigne(premier), 0u);
        // The connected users' line follows the log-in and the leaving.
        EXPECT_TRUE(essaitcp::Attendre([&] { return connectes->text() == QStringLiteral("1 (dont 0 en mode enseignant)"); }))
            << connectes->text().toStdString();
        Deconnecter();
        EXPECT_TRUE(essaitcp::Attendre([&] { return connectes->text() == QStringLiteral("Aucun"); }))
            << connectes->text().toStdString();

        // Out of service: the next connection is refused.
        activation->click();
        EXPECT_FALSE(serveur->EstActif());
        EXPECT_EQ(activation->text(), QStringLiteral("Mettre en service"));
        EXPECT_EQ(NouveauClient().Connexion, 0);
        Clients.clear();

        // Back in service: it is served again.
        activation->click();
        ASSERT_TRUE(serveur->EstActif());
        TClientServeurEssai& second = NouveauClient();
        ASSERT_NE(second.Connexion, 0);
        ASSERT_EQ(second.SeConnecter(u"SPR", FromUtf8(cMotDePasse), DemandeModif), AutoriseModif);
        EXPECT_NE(CreerLigne(second), 0u);
        Deconnecter();
        // Escape, also as a list or a box closes, leaves the window and the base in service.
        QTest::keyClick(fenetre, Qt::Key_Escape);
        EXPECT_TRUE(fenetre->isVisible());
        EXPECT_TRUE(serveur->EstActif());
        // Closing asks first, nobody connected though: kept, then stopped and the program's loop ended.
        {
            TRepondeurModal repondeur;
            repondeur.Bouton(QStringLiteral("&Non"));
            fenetre->close();
            EXPECT_TRUE(repondeur.Fini());
            EXPECT_TRUE(fenetre->isVisible());
            EXPECT_TRUE(serveur->EstActif());
            EXPECT_NE(NouveauClient().Connexion, 0) << "still served";
            Clients.clear();
            repondeur.Bouton(QStringLiteral("&Oui"));
            parcouru = true;
            fenetre->close();
            EXPECT_TRUE(repondeur.Fini());
            EXPECT_TRUE(repondeur.Textes.join(QLatin1Char('|')).contains(QStringLiteral("Confirmez-vous l'arrêt du serveur ?")))
                << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_FALSE(fenetre->isVisible());
        EXPECT_FALSE(serveur->EstActif());
    });
    application->Executer();
    EXPECT_TRUE(parcouru);
    EXPECT_FALSE(FenetrePrincipale() && FenetrePrincipale()->isVisible());
    EXPECT_EQ(CodeSortie(), 0);
}

namespace {

// The messages shown, with their kind and whether they waited for an answer.
std::vector<std::pair<String, TypeGenreMessageSimple>> g_messages;
int32_t NoterMessage(const String& AMessage, const String&, TypeGenreMessageSimple AGenre) {
    g_messages.emplace_back(AMessage, AGenre);
    return 1;
}
void NoterMessageSansRetour(const String& AMessage, const String&, TypeGenreMessageSimple AGenre) {
    g_messages.emplace_back(u"(sans retour) " + AMessage, AGenre);
}

} // namespace

TEST_F(FenetreServeurEnService, TheWindowTellsARefusedActivationAndASocketErrorButNotAPeerThatLeft) {
    ParcourirFenetre([&](QWidget*) {
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        ComPtr<IPileGestionMessageSimple> pile = ExtensionDe<IPileGestionMessageSimple>();
        ASSERT_TRUE(serveur && pile);
        ComPtr<IGestionMessageSimple> notes(new TGestionMessageSimpleCallback(&NoterMessage, false, &NoterMessageSansRetour));
        pile->Empiler(notes.get());
        struct TDepile {
            IPileGestionMessageSimple* Pile;
            ~TDepile() { Pile->Depiler(); }
        } depile{pile.get()};
        g_messages.clear();
        TGestionnaireInvocateursMultiples* evenements = serveur->GetGestionnaireInvocateursMultiples();
        evenements->Creer<TEvenementRefusActivation>().Invoquer();
        evenements->Creer<TEvenementErreurSocketTCP>().Invoquer(ES_Deconnexion, 0, u"10.0.0.9");
        evenements->Creer<TEvenementErreurSocketTCP>().Invoquer(ES_Acceptation, 0, u"10.0.0.7");
        ASSERT_EQ(g_messages.size(), 2u);
        EXPECT_EQ(g_messages[0].first, u"Vous devez charger une base avant d'activer le serveur.");
        EXPECT_EQ(g_messages[0].second, GMS_Information);
        EXPECT_EQ(g_messages[1].first,
                  u"(sans retour) Une erreur réseau est survenue (\"Problème acceptation connexion cliente\" sur le "
                  u"socket \"10.0.0.7\").\nVérifier les paramètres de communication et l'état des applications.");
        EXPECT_EQ(g_messages[1].second, GMS_Information);
    });
}

// While the open base's tasks are held (as the archive command holds them), the backup and
// archive lines say they are suspended; once released, where the files go again.
TEST_F(FenetreServeurEnService, TheBackupAndArchiveLinesSayWhenTheTasksAreSuspended) {
    ParcourirFenetre([&](QWidget* fenetre) {
        auto* sauvegarde = fenetre->findChild<QLabel*>(QStringLiteral("LabelNomSauvegarde"));
        auto* archivage = fenetre->findChild<QLabel*>(QStringLiteral("LabelNomArchivage"));
        ASSERT_TRUE(sauvegarde && archivage);
        TNetBase* base = ExtensionDe<IListeNetBases>()->GetNetBase(0);
        TTachesAutoTlx* taches = base ? GetTachesAutoTlx(base->BaseXi()) : nullptr;
        ASSERT_TRUE(taches);
        Module->ActualiserFenetrePrincipale();
        const QString dossierSauvegarde = sauvegarde->text(), dossierArchivage = archivage->text();
        ASSERT_FALSE(dossierSauvegarde.isEmpty() || dossierArchivage.isEmpty()) << "both tasks active in service";
        taches->Bloquer(true);
        Module->ActualiserFenetrePrincipale();
        EXPECT_EQ(sauvegarde->text(), QStringLiteral("suspendue"));
        EXPECT_EQ(archivage->text(), QStringLiteral("suspendu"));
        taches->Bloquer(false);
        Module->ActualiserFenetrePrincipale();
        EXPECT_EQ(sauvegarde->text(), dossierSauvegarde);
        EXPECT_EQ(archivage->text(), dossierArchivage);
    });
}

// A backup and an archive made now are said made although their folders hold copies written
// while the clock was a day ahead (the newest by their times).
TEST_F(FenetreServeurEnService, CopiesMadeNowAreToldMadeBesideCopiesDatedAheadOfTheClock) {
    ParcourirFenetre([&](QWidget* fenetre) {
        TNetBase* base = ExtensionDe<IListeNetBases>()->GetNetBase(0);
        TTachesAutoTlx* taches = base ? GetTachesAutoTlx(base->BaseXi()) : nullptr;
        ASSERT_TRUE(taches);
        const auto demain = fs::file_time_type::clock::now() + std::chrono::hours(24);
        for (const bool archive : {false, true}) {
            String masque;
            if (archive)
                taches->MasqueFichiersArchive(base->NomFichier(), false, masque);
            else
                taches->MasqueFichiersSauvegarde(base->NomFichier(), false, masque);
            const fs::path dossier = fs::path(ToUtf8(masque)).parent_path();
            fs::create_directories(dossier);
            const std::string nom = ToUtf8(ChangeFileExt(ExtractFileName(base->NomFichier()), u""));
            const fs::path enAvance = dossier / (archive ? nom + "_01012020_10h00.arch" : nom + "_SAUV24.tmp");
            std::ofstream(enAvance) << "copie";
            fs::last_write_time(enAvance, demain);
            TFermeurModales fermeur;
            Declencher(fenetre, archive ? "CmdArchiverMaintenant" : "CmdSauvegarderMaintenant");
            EXPECT_TRUE(fermeur.Prendre().join(QString()).contains(archive ? QStringLiteral("L'archive de la base est faite.")
                                                                           : QStringLiteral("La sauvegarde de la base est faite.")));
            fs::remove(enAvance);
        }
    });
}

// The folders set for the backups and the archives are refused as they are opened (another
// account may write in them): the copies made now go to the default folders, where the window
// looks for them, and it says them made.
TEST_F(FenetreServeurEnService, CopiesMadeNowInTheDefaultFolderInPlaceOfARefusedOneAreToldMade) {
    ParcourirFenetre([&](QWidget* fenetre) {
        TNetBase* base = ExtensionDe<IListeNetBases>()->GetNetBase(0);
        TTachesAutoTlx* taches = base ? GetTachesAutoTlx(base->BaseXi()) : nullptr;
        ASSERT_TRUE(taches);
        const fs::path partage = fs::path(ToUtf8(ExtractFilePath(base->NomFichier()))) / "partage";
        fs::create_directories(partage);
        TypeParametresSauvegarde sauvegarde;
        taches->GetParametresSauvegarde(sauvegarde);
        TypeArchivageAutomatiqueTlx archivage;
        taches->GetParametresArchivage(archivage);
        ComPtr<IServiceParametresTachesAuto> service = GetServiceParametresTachesAuto(base->ListeServices());
        service->ModifierSauvegardeTlx(true, sauvegarde.SauvegardeActive, sauvegarde.FrequenceSauvegarde,
                                       FromUtf8(partage.string()), sauvegarde.CompteurDerniereSauvegarde,
                                       sauvegarde.DateDerniereSauvegarde);
        service->ModifierArchivageTlx(true, archivage.Activation, archivage.OptionsArchivage, archivage.HeureArchivage,
                                      FromUtf8(partage.string()), archivage.NombreMax);
        fs::permissions(partage, fs::perms::others_write, fs::perm_options::add);
        for (const bool archive : {false, true}) {
            TFermeurModales fermeur;
            Declencher(fenetre, archive ? "CmdArchiverMaintenant" : "CmdSauvegarderMaintenant");
            EXPECT_TRUE(fermeur.Prendre().join(QString()).contains(archive ? QStringLiteral("L'archive de la base est faite.")
                                                                           : QStringLiteral("La sauvegarde de la base est faite.")));
        }
        EXPECT_TRUE(fs::is_empty(partage));
        fs::permissions(partage, fs::perms::others_write, fs::perm_options::remove);
        service->ModifierSauvegardeTlx(true, sauvegarde.SauvegardeActive, sauvegarde.FrequenceSauvegarde,
                                       sauvegarde.RepertoireSauvegarde, sauvegarde.CompteurDerniereSauvegarde,
                                       sauvegarde.DateDerniereSauvegarde);
        service->ModifierArchivageTlx(true, archivage.Activation, archivage.OptionsArchivage, archivage.HeureArchivage,
                                      archivage.Repertoire, archivage.NombreMax);
    });
}

// The archive turned on with no folder (as a client may set it): the masks the restoration lists
// the copies by name the default archive folder, and the server lists them all, the backup made
// among them, rather than refuse the lot for a mask without a folder.
TEST_F(FenetreServeurEnService, WithNoArchiveFolderSetTheBackupsAndArchivesAreStillListed) {
    ParcourirFenetre([&](QWidget*) {
        TNetBase* base = ExtensionDe<IListeNetBases>()->GetNetBase(0);
        TTachesAutoTlx* taches = base ? GetTachesAutoTlx(base->BaseXi()) : nullptr;
        ASSERT_TRUE(taches);
        TypeArchivageAutomatiqueTlx archivage;
        taches->GetParametresArchivage(archivage);
        GetServiceParametresTachesAuto(base->ListeServices())
            ->ModifierArchivageTlx(true, true, archivage.OptionsArchivage, archivage.HeureArchivage, u"",
                                   archivage.NombreMax);
        ASSERT_TRUE(taches->SauvegarderMaintenant(3));
        std::vector<String> masques, attendus;
        for (const bool miseEnService : {false, true}) {
            String sauvegardes, archives;
            taches->MasqueFichiersSauvegarde(base->NomFichier(), miseEnService, sauvegardes);
            taches->MasqueFichiersArchive(base->NomFichier(), miseEnService, archives);
            masques.insert(masques.end(), {sauvegardes, archives});
        }
        EXPECT_EQ(ToUtf8(ExtractFilePath(masques[1])),
                  ToUtf8(IncludeTrailingPathDelimiter(TParametresTachesAuto::RepertoireArchivesParDefaut())));
        attendus.assign(masques.size(), ChangeFileExt(ExtractFileName(base->NomFichier()), u""));
        TClientServeurEssai& client = NouveauClient();
        ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasse), DemandeModif), AutoriseModif);
        std::vector<String> cartes, noms;
        std::vector<int32_t> numeros;
        std::vector<double> dates;
        ServiceDistant<IServiceInfosFichiersServeur>(client, TGUID{})
            ->CarteIdentiteBases(masques, attendus, cartes, numeros, noms, dates);
        EXPECT_EQ(std::set<int32_t>(numeros.begin(), numeros.end()), (std::set<int32_t>{0, 1}))
            << "the backup and the archive made";
        GetServiceParametresTachesAuto(base->ListeServices())
            ->ModifierArchivageTlx(true, archivage.Activation, archivage.OptionsArchivage, archivage.HeureArchivage,
                                   archivage.Repertoire, archivage.NombreMax);
    });
}

// The backup settings of the base in service: set by the console's administrator, their folders
// checked on the server, and "Voir les sauvegardes et les archives" opening the backups window.
TEST_F(FenetreServeurEnService, TheBackupSettingsCheckTheirFoldersOnTheServerAndShowItsBackups) {
    ParcourirFenetre([&](QWidget* fenetre) {
        bool reglable = false, voir = false, cliquee = false, vueRestauration = false;
        QString bulle;
        QTimer sonde;
        sonde.setInterval(2);
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible()) continue;
                if (w->objectName() == QLatin1String("FicheRestaurationBase")) {
                    vueRestauration = true;
                    w->close();
                } else if (w->objectName() == QLatin1String("BoiteParametresSauvegarde")) {
                    if (cliquee) {
                        if (vueRestauration) w->close();
                        continue;
                    }
                    auto* groupe = w->findChild<QWidget*>(QStringLiteral("GroupBoxSauvegardeAuto"));
                    auto* bouton = w->findChild<QPushButton*>(QStringLiteral("BtnVoir"));
                    auto* label = w->findChild<QLabel*>(QStringLiteral("LabelRepertoireSauvegarde"));
                    reglable = groupe && groupe->isEnabled();
                    voir = bouton && bouton->isVisible() && bouton->isEnabled();
                    if (label) bulle = label->toolTip();
                    cliquee = true;
                    if (voir) QMetaObject::invokeMethod(bouton, &QAbstractButton::click, Qt::QueuedConnection);
                    else w->close();
                }
            }
        });
        // The backups' folder missing on the server.
        TNetBase* base = ExtensionDe<IListeNetBases>()->GetNetBase(0);
        TTachesAutoTlx* taches = base ? GetTachesAutoTlx(base->BaseXi()) : nullptr;
        ASSERT_TRUE(taches);
        TypeParametresSauvegarde parametres;
        taches->GetParametresSauvegarde(parametres);
        const TypeParametresSauvegarde avant = parametres;
        parametres.RepertoireSauvegarde = FromUtf8((Dossier / "absent").string());
        taches->ModifierParametresSauvegarde(parametres);
        sonde.start();
        Declencher(fenetre, "CmdModifierparametresSauvegardearchivage");
        taches->ModifierParametresSauvegarde(avant);
        EXPECT_TRUE(reglable) << "the console's administrator holds the right";
        EXPECT_TRUE(voir);
        EXPECT_TRUE(vueRestauration);
        EXPECT_EQ(bulle.toStdString(), "Répertoire inexistant sur le serveur (Faites un double clic pour le créer)");
    });
}

namespace {

// The text of each wait screen shown, as it is shown: the operations run on the main thread,
// so the screen is gone again before the test could look for it.
class TEcransPatienceVus : public QObject {
public:
    QStringList Textes;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
        auto* w = qobject_cast<QWidget*>(AObjet);
        if (AEvenement->type() == QEvent::Show && w && w->isWindow() &&
            std::string_view(typeid(*w).name()).find("TFichePatience") != std::string_view::npos)
            Textes << w->accessibleDescription();
        return false;
    }
};

} // namespace

TEST_F(FenetreServeurEnService, AVerificationOfTheBaseInServiceShowsTheWaitScreenAndClosesIt) {
    auto application = CreerApplication<TApplicationServeurTlx>();
    application->FOnIdleSupplementaire = {};
    bool parcouru = false;
    PosterApresDemarrage([&] {
        QWidget* fenetre = FenetrePrincipale();
        TFermeture fermeture{this, fenetre};
        ASSERT_TRUE(fenetre);
        ASSERT_TRUE(G_Violations) << "the start base is in service";
        TEcransPatienceVus vus;
        qApp->installEventFilter(&vus);
        EXPECT_TRUE(G_Violations->VerifierCoherenceXis(false, false));
        qApp->removeEventFilter(&vus);
        EXPECT_EQ(vus.Textes, QStringList{QStringLiteral("Vérification des violations")});
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && std::string_view(typeid(*w).name()).find("TFichePatience") != std::string_view::npos)
                << "the wait screen closed with the operation";
        parcouru = true;
    });
    application->Executer();
    EXPECT_TRUE(parcouru);
}


TEST_F(FenetreServeurMenus, ABaseCreatedSavedClosedAndReopenedThroughTheMenusKeepsItsRows) {
    auto application = CreerApplication<TApplicationServeurTlx>();
    application->FOnIdleSupplementaire = {};
    bool parcouru = false;
    const QString nouvelle = QString::fromStdString((Dossier / "Nouvelle.tlx").string());
    const QString autre = QString::fromStdString((Dossier / "Autre.tlx").string());
    const QString sauvee = QString::fromStdString((Dossier / "Sauvee.tlx").string());
    PosterApresDemarrage([&] {
        QWidget* fenetre = FenetrePrincipale();
        struct TFermeture {
            FenetreServeurEnService* Essai;
            QWidget* Fenetre;
            ~TFermeture() {
                Essai->Deconnecter();
                if (Fenetre) Fenetre->close();
                if (TApplicationQt* application = TApplicationQt::Instance()) application->Terminate();
            }
        } fermeture{this, fenetre};
        ASSERT_TRUE(fenetre);
        auto* activation = fenetre->findChild<QPushButton*>(QStringLiteral("btnActivation"));
        ASSERT_TRUE(activation);
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        ASSERT_TRUE(serveur && serveur->EstActif());
        activation->click();
        ASSERT_FALSE(serveur->EstActif());

        TRepondeurModal repondeur;
        // The new base's grid first, then its file.
        repondeur.Bouton(QStringLiteral("Valider"));
        repondeur.Fichier(nouvelle);
        Declencher(fenetre, "CmdNouvelleBaseVide");
        ASSERT_TRUE(repondeur.Fini());
        ASSERT_EQ(NomFichierNetBase(0), nouvelle.toStdU16String());

        activation->click();
        ASSERT_TRUE(serveur->EstActif());
        TClientServeurEssai& client = NouveauClient();
        ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasse), DemandeModif), AutoriseModif);
        const uint32_t ligne = CreerLigne(client);
        ASSERT_NE(ligne, 0u);
        Deconnecter();
        activation->click();
        ASSERT_FALSE(serveur->EstActif());

        // Saved under another name, which the base takes.
        repondeur.Fichier(sauvee);
        Declencher(fenetre, "CmdEnregistrerSous");
        ASSERT_TRUE(repondeur.Fini());
        ASSERT_EQ(NomFichierNetBase(0), sauvee.toStdU16String());
        EXPECT_TRUE(fs::exists(Dossier / "Sauvee.tlx"));

        // A save as into a folder that cannot be written (a file stands there): refused twice (the base layer says why,
        // the window that it failed there), then the local copy.
        std::ofstream(Dossier / "fichier") << "pas un dossier\n";
        const QString refus = QString::fromStdString((Dossier / "fichier" / "Refus.tlx").string());
        for (int essai = 0; essai < 2; ++essai) {
            repondeur.Fichier(refus);
            repondeur.Bouton(QStringLiteral("&Fermer"));
            repondeur.Bouton(QStringLiteral("&Fermer"));
        }
        Declencher(fenetre, "CmdEnregistrerSous");
        EXPECT_TRUE(repondeur.Fini());
        EXPECT_TRUE(repondeur.Textes.join(QLatin1Char('|')).contains(QStringLiteral("a échoué à l'emplacement choisi")))
            << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(NomFichierNetBase(0), sauvee.toStdU16String()) << "the base keeps its file";
        bool copieLocale = false;
        for (const auto& f : fs::recursive_directory_iterator(Dossier / "data"))
            copieLocale |= f.path().parent_path().filename() == "Restore" && f.path().filename().string().ends_with("_Sauvee.tlx");
        EXPECT_TRUE(copieLocale) << "the dated copy in the Restore folder";

        // Closed by another base, then opened again: the server reads the row back.
        // The new base's grid first, then its file.
        repondeur.Bouton(QStringLiteral("Valider"));
        repondeur.Fichier(autre);
        Declencher(fenetre, "CmdNouvelleBaseVide");
        ASSERT_EQ(NomFichierNetBase(0), autre.toStdU16String());
        EXPECT_FALSE(LigneLue(ligne));
        repondeur.Fichier(sauvee);
        Declencher(fenetre, "CmdChargerBase");
        ASSERT_TRUE(repondeur.Fini());
        ASSERT_EQ(NomFichierNetBase(0), sauvee.toStdU16String());
        EXPECT_TRUE(LigneLue(ligne));

        // The grid window proposes the open base's grid, and the new base takes its first day.
        auto baseOuverte = [] { return dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0)); };
        ASSERT_TRUE(baseOuverte() && baseOuverte()->ParametresGrille());
        ComPtr<IServiceParametresGrille> grilleOuverte = baseOuverte()->GetService<IServiceParametresGrille>();
        ASSERT_TRUE(grilleOuverte);
        grilleOuverte->ModifierSequencesParJour(7);
        baseOuverte()->ParametresGrille()->SetPremierJourSemaine(1);
        repondeur.Bouton(QStringLiteral("Valider"));
        repondeur.Fichier(QString::fromStdString((Dossier / "Troisieme.tlx").string()));
        Declencher(fenetre, "CmdNouvelleBaseVide");
        ASSERT_TRUE(repondeur.Fini());
        ASSERT_EQ(NomFichierNetBase(0), (Dossier / "Troisieme.tlx").u16string());
        EXPECT_EQ(baseOuverte()->ParametresGrille()->SequencesParJour(), 7u);
        EXPECT_EQ(baseOuverte()->ParametresGrille()->PremierJourSemaine(), 1u);
        parcouru = true;
    });
    application->Executer();
    EXPECT_TRUE(parcouru);
}

// The about box of the base in service: its stored version, the comment typed sent to the base
// through its service on OK; the box unticked, the next save as shows it first.
TEST_F(FenetreServeurMenus, TheBaseAboutBoxSendsItsCommentToTheBaseAndCanComeBeforeTheSaveAs) {
    const QString sauvee = QString::fromStdString((Dossier / "AvecCommentaire.tlx").string());
    ParcourirFenetre([&](QWidget* fenetre) {
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        ASSERT_TRUE(serveur && serveur->EstActif());
        auto* base = dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0));
        ASSERT_TRUE(base && base->ParametresConfiguration());

        Declencher(fenetre, "CmdAProposDeLaBase");
        QWidget* boite = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("AboutBox") && w->isVisible()) boite = w;
        ASSERT_TRUE(boite);
        auto* version = boite->findChild<QLabel*>(QStringLiteral("Label10"));
        auto* memo = boite->findChild<QPlainTextEdit*>(QStringLiteral("MemoApropos"));
        auto* masquer = boite->findChild<QCheckBox*>(QStringLiteral("CheckBoxAfficherAPropos"));
        auto* ok = boite->findChild<QPushButton*>(QStringLiteral("BtnOk"));
        ASSERT_TRUE(version && memo && masquer && ok);
        ComPtr<IInformationApplication> information = GetInformationApplication();
        ASSERT_TRUE(information);
        const TypeVersion stockee = ExtensionDe<IListeNetBases>()->GetNetBase(0)->GetVersion();
        EXPECT_EQ(version->text().toStdU16String(), Trim(information->TexteVersion(stockee, 4, TexteVersionSansNom)))
            << "the stored version as the product writes it";
        EXPECT_FALSE(version->text().isEmpty());
        EXPECT_EQ(memo->toPlainText().toStdU16String(), base->ParametresConfiguration()->Valeurs().CommentaireBase);
        memo->setPlainText(QStringLiteral("Emplois du temps du second semestre"));
        ASSERT_TRUE(masquer->isChecked());
        masquer->click();
        QPointer<QWidget> garde(boite);
        ok->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(garde);
        EXPECT_EQ(base->ParametresConfiguration()->Valeurs().CommentaireBase, u"Emplois du temps du second semestre");

        // Out of service, the save as shows the box first (closed here), then asks for the file.
        QPushButton* activation = fenetre->findChild<QPushButton*>(QStringLiteral("btnActivation"));
        ASSERT_TRUE(activation);
        activation->click();
        ASSERT_FALSE(serveur->EstActif());
        TRepondeurModal repondeur;
        repondeur.Bouton(QStringLiteral("Fermer"));
        repondeur.Fichier(sauvee);
        Declencher(fenetre, "CmdEnregistrerSous");
        EXPECT_TRUE(repondeur.Fini());
        EXPECT_TRUE(repondeur.Textes.contains(QStringLiteral("Version de la base :")))
            << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(NomFichierNetBase(0), sauvee.toStdU16String());

        // The saved file holds the comment: another base opened, then this one read again.
        // The new base's grid first, then its file.
        repondeur.Bouton(QStringLiteral("Valider"));
        repondeur.Fichier(QString::fromStdString((Dossier / "Autre.tlx").string()));
        Declencher(fenetre, "CmdNouvelleBaseVide");
        repondeur.Fichier(sauvee);
        Declencher(fenetre, "CmdChargerBase");
        EXPECT_TRUE(repondeur.Fini());
        ASSERT_EQ(NomFichierNetBase(0), sauvee.toStdU16String());
        auto* relue = dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0));
        ASSERT_TRUE(relue && relue->ParametresConfiguration());
        EXPECT_EQ(relue->ParametresConfiguration()->Valeurs().CommentaireBase, u"Emplois du temps du second semestre");

        // Ticked again, the save as goes straight to the file.
        Declencher(fenetre, "CmdAProposDeLaBase");
        boite = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("AboutBox") && w->isVisible()) boite = w;
        ASSERT_TRUE(boite);
        masquer = boite->findChild<QCheckBox*>(QStringLiteral("CheckBoxAfficherAPropos"));
        ASSERT_TRUE(masquer && !masquer->isChecked());
        masquer->click();
        boite->findChild<QPushButton*>(QStringLiteral("BtnOk"))->click();
        repondeur.Textes.clear();
        const QString encore = QString::fromStdString((Dossier / "Encore.tlx").string());
        repondeur.Fichier(encore);
        Declencher(fenetre, "CmdEnregistrerSous");
        EXPECT_TRUE(repondeur.Fini());
        EXPECT_EQ(NomFichierNetBase(0), encore.toStdU16String());
        EXPECT_FALSE(repondeur.Textes.contains(QStringLiteral("Version de la base :")))
            << repondeur.Textes.join(QLatin1Char('|')).toStdString();
    });
}

TEST_F(FenetreServeurMenus, ARecentBaseReopensWithItsRowsAndTheInternalMenuVerifiesTheBaseAndSetsTheOptions) {
    // The internal-use menu shown, as the developers' option does.
    struct TOptionsRestaurees {
        bool Debug = OptionsVeltrane.debug;
        bool Interdit = OptionsBrivel().sauvegardeserveur.changementinterdit;
        ~TOptionsRestaurees() {
            OptionsVeltrane.debug = Debug;
            OptionsBrivel().sauvegardeserveur.changementinterdit = Interdit;
        }
    } restaurees;
    OptionsVeltrane.debug = true;
    auto application = CreerApplication<TApplicationServeurTlx>();
    // As the program does: the window's authentication follows the current application.
    DeclarerApplicationCourante(application.get());
    application->FOnIdleSupplementaire = {};
    bool parcouru = false;
    const QString autre = QString::fromStdString((Dossier / "Autre.tlx").string());
    PosterApresDemarrage([&] {
        QWidget* fenetre = FenetrePrincipale();
        TFermeture fermeture{this, fenetre};
        ASSERT_TRUE(fenetre);
        auto* activation = fenetre->findChild<QPushButton*>(QStringLiteral("btnActivation"));
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        ASSERT_TRUE(activation && serveur && serveur->EstActif());
        const String depart = NomFichierNetBase(0);
        TClientServeurEssai& client = NouveauClient();
        ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasse), DemandeModif), AutoriseModif);
        const uint32_t ligne = CreerLigne(client);
        ASSERT_NE(ligne, 0u);
        Deconnecter();
        activation->click();
        ASSERT_FALSE(serveur->EstActif());
        if (auto* enregistrer = fenetre->findChild<QAction*>(QStringLiteral("CmdEnregistrer")); enregistrer && enregistrer->isEnabled())
            enregistrer->trigger();

        TRepondeurModal repondeur;
        // The new base's grid first, then its file.
        repondeur.Bouton(QStringLiteral("Valider"));
        repondeur.Fichier(autre);
        Declencher(fenetre, "CmdNouvelleBaseVide");
        ASSERT_TRUE(repondeur.Fini());
        ASSERT_EQ(NomFichierNetBase(0), autre.toStdU16String());
        EXPECT_FALSE(LigneLue(ligne));

        // The start base among the recent ones, opened again with its row, served again.
        auto* rouvrir = fenetre->findChild<QMenu*>(QStringLiteral("RouvrirUneBase"));
        ASSERT_TRUE(rouvrir);
        auto entree = [&](const String& AFichier) -> QAction* {
            QMetaObject::invokeMethod(rouvrir, "aboutToShow");
            for (QAction* a : rouvrir->actions())
                if (a->text().endsWith(QString::fromStdU16String(AFichier))) return a;
            return nullptr;
        };
        QAction* recente = entree(depart);
        QStringList textes;
        for (QAction* a : rouvrir->actions()) textes << a->text();
        ASSERT_TRUE(recente) << "the start base is among the recent bases: " << textes.join(QLatin1Char('|')).toStdString()
                             << " / " << ToUtf8(depart);
        EXPECT_TRUE(recente->isVisible());
        recente->trigger();
        ASSERT_EQ(NomFichierNetBase(0), depart);
        EXPECT_TRUE(LigneLue(ligne));
        activation->click();
        ASSERT_TRUE(serveur->EstActif());
        TClientServeurEssai& second = NouveauClient();
        ASSERT_EQ(second.SeConnecter(u"SPR", FromUtf8(cMotDePasse), DemandeModif), AutoriseModif);
        EXPECT_NE(CreerLigne(second), 0u);
        Deconnecter();
        activation->click();
        ASSERT_FALSE(serveur->EstActif());

        // A recent base whose file is gone: hidden in the menu, refused when asked for.
        fs::remove(Dossier / "Autre.tlx");
        QAction* disparue = entree(autre.toStdU16String());
        ASSERT_TRUE(disparue);
        EXPECT_FALSE(disparue->isVisible());
        repondeur.Bouton(QStringLiteral("&Fermer"));
        disparue->trigger();
        EXPECT_TRUE(repondeur.Fini());
        EXPECT_TRUE(repondeur.Textes.contains(QStringLiteral("Cette base n'est pas accessible")))
            << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(NomFichierNetBase(0), depart) << "the window is unchanged";

        // The verifier's own report of the open base.
        auto* interne = fenetre->findChild<QAction*>(QStringLiteral("cmdTestsAutomatiquesCh"));
        ASSERT_TRUE(interne && interne->isVisible());
        repondeur.Textes.clear();
        repondeur.Bouton(QStringLiteral("&Fermer"));
        Declencher(fenetre, "CmdVerifierBaseManuellement");
        EXPECT_TRUE(repondeur.Fini());
        EXPECT_TRUE(repondeur.Textes.join(QLatin1Char('|')).contains(QStringLiteral("Aucune erreur base de données détectée !")))
            << repondeur.Textes.join(QLatin1Char('|')).toStdString();

        // "Vérification base active" is ticked while the idle-time checks run on the open base's
        // verifier, however they were switched: the tick is read again as the menu opens, and
        // the command inverts what it shows.
        auto* verification = fenetre->findChild<QAction*>(QStringLiteral("CmdVerificationBase"));
        ASSERT_TRUE(verification && verification->isVisible() && verification->isEnabled());
        TVerificateurBase* verificateur = GetNetBase(0) ? GetNetBase(0)->Verificateur() : nullptr;
        ASSERT_TRUE(verificateur && interne->menu());
        auto ouvrirMenu = [&] { QMetaObject::invokeMethod(interne->menu(), "aboutToShow"); };
        EXPECT_FALSE(verification->isChecked());
        Declencher(fenetre, "CmdVerificationBase");
        EXPECT_TRUE(TSingletonVerifiables::GetServiceActif());
        EXPECT_TRUE(verification->isChecked());
        verificateur->SetVerificationActive(false);
        ouvrirMenu();
        EXPECT_FALSE(verification->isChecked()) << "the verifier switched off";
        verificateur->SetVerificationActive(true);
        ouvrirMenu();
        EXPECT_TRUE(verification->isChecked());
        TSingletonVerifiables::SetServiceActif(false);
        ouvrirMenu();
        EXPECT_FALSE(verification->isChecked()) << "the idle-time checks switched off";
        Declencher(fenetre, "CmdVerificationBase");
        EXPECT_TRUE(TSingletonVerifiables::GetServiceActif()) << "switched on again from the unticked item";
        EXPECT_TRUE(verification->isChecked());
        Declencher(fenetre, "CmdVerificationBase");
        EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
        EXPECT_FALSE(verification->isChecked());

        // The version the open base's file holds.
        repondeur.Textes.clear();
        repondeur.Bouton(QStringLiteral("&Fermer"));
        Declencher(fenetre, "CmdVersionLueBase");
        EXPECT_TRUE(repondeur.Fini());
        EXPECT_TRUE(repondeur.Textes.contains(QStringLiteral("Version LUE de la base")))
            << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(repondeur.Textes.filter(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+$"))).isEmpty())
            << "its numbers joined by dots: " << repondeur.Textes.join(QLatin1Char('|')).toStdString();

        // The family's option that locks the backup settings, set in the options dialog: the
        // base's settings then keep their value; unset, the change is taken.
        Declencher(fenetre, "CmdOptionDebug2");
        QWidget* options = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("VqFicheParametrageVeltrane") && w->isVisible()) options = w;
        ASSERT_TRUE(options);
        auto* jeux = options->findChild<QComboBox*>(QStringLiteral("ComboOptions"));
        auto* liste = options->findChild<QTableWidget*>(QStringLiteral("ListeParam"));
        ASSERT_TRUE(jeux && liste);
        ASSERT_EQ(jeux->count(), 4);
        EXPECT_EQ(jeux->itemText(0), QStringLiteral("Options Tlx"));
        EXPECT_EQ(jeux->itemText(1), QStringLiteral("Options BRIVEL"));
        jeux->setCurrentIndex(1);
        ASSERT_EQ(liste->rowCount(), 11);
        int verrou = -1;
        for (int i = 0; i < liste->rowCount(); ++i)
            if (liste->item(i, 0)->text() == QLatin1String("sauvegardeserveur.changementinterdit")) verrou = i;
        ASSERT_GE(verrou, 0);
        auto* base = dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0));
        ASSERT_TRUE(base && base->ParametresTachesAuto());
        TParametresTachesAuto* parametres = base->ParametresTachesAuto();
        TypeParametresSauvegarde sauvegarde = parametres->Valeurs().SauvegardeVarenta;
        const TypeParametresSauvegarde avant = sauvegarde;
        sauvegarde.FrequenceSauvegarde = avant.FrequenceSauvegarde + 5;
        QMetaObject::invokeMethod(liste, "cellDoubleClicked", Q_ARG(int, verrou), Q_ARG(int, 0));
        EXPECT_TRUE(OptionsBrivel().sauvegardeserveur.changementinterdit);
        parametres->SetSauvegardeVarenta(sauvegarde);
        EXPECT_EQ(parametres->Valeurs().SauvegardeVarenta.FrequenceSauvegarde, avant.FrequenceSauvegarde);
        QMetaObject::invokeMethod(liste, "cellDoubleClicked", Q_ARG(int, verrou), Q_ARG(int, 0));
        EXPECT_FALSE(OptionsBrivel().sauvegardeserveur.changementinterdit);
        parametres->SetSauvegardeVarenta(sauvegarde);
        EXPECT_EQ(parametres->Valeurs().SauvegardeVarenta.FrequenceSauvegarde, avant.FrequenceSauvegarde + 5);
        options->close();

        // The start base converted to a grid (the same here) into a new base, which stays open
        // with the conversion in its log.
        const QString convertie = QString::fromStdString((Dossier / "Convertie.tlx").string());
        repondeur.Textes.clear();
        repondeur.Fichier(QString::fromStdU16String(depart));
        repondeur.Bouton(QStringLiteral("Valider"));
        repondeur.Fichier(convertie);
        repondeur.Bouton(QStringLiteral("Fermer"));
        Declencher(fenetre, "CmdConvertirunebase");
        EXPECT_TRUE(repondeur.Fini()) << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(NomFichierNetBase(0), convertie.toStdU16String());
        auto* nouvelle = dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0));
        ASSERT_TRUE(nouvelle && nouvelle->XiInformationBase());
        TypeInformationBase derniere{};
        ASSERT_NE(nouvelle->XiInformationBase()->ArticleALaPosition(1, derniere), 0u);
        EXPECT_EQ(derniere.Operation, IBO_ConversionGrilleHoraire);
        EXPECT_EQ(derniere.ResultatOperation, IBR_Ok);
        parcouru = true;
    });
    application->Executer();
    EXPECT_TRUE(parcouru);
}


TEST_F(FenetreServeurEnService, ThePagesShowTheirFramesAndTheMenuCommandsOpenTheirWindows) {
    ParcourirFenetre([&](QWidget* fenetre) {
        auto* onglets = fenetre->findChild<QTabWidget*>(QStringLiteral("ControleOnglets"));
        auto* activation = fenetre->findChild<QPushButton*>(QStringLiteral("btnActivation"));
        ASSERT_TRUE(onglets && activation);
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        ASSERT_TRUE(serveur && serveur->EstActif());

        // In service the connected users' tab shows, current; each tab its frame.
        EXPECT_TRUE(onglets->isTabVisible(3));
        EXPECT_EQ(onglets->currentIndex(), 3);
        const char* pages[] = {"PageAdministrationUtilisateurs", "PageParametresSecurite", "FrameParamConnexions",
                               "FrameUtilisateursConnectesServeur"};
        for (int i : {0, 1, 2, 3}) {
            onglets->setCurrentIndex(i);
            EXPECT_EQ(PageCourante(fenetre).toStdString(), pages[i]);
        }

        // With copies of users in the open base, the menu's users window offers their summary, as
        // the users' tab does.
        {
            auto* ecole = dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0));
            ASSERT_TRUE(ecole && ecole->XiCopieUtilisateur());
            TypeCopieUtilisateur copie{};
            ecole->XiCopieUtilisateur()->RemplirArticleDefaut(copie);
            copie.Nom = u"Ancien";
            const uint32_t numero = ecole->XiCopieUtilisateur()->CreerArticle(copie);
            bool vue = false, recapitulatif = false;
            QTimer sonde;
            sonde.setInterval(2);
            QObject::connect(&sonde, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == QLatin1String("FicheBaseUtilisateur") && w->isVisible()) {
                        vue = true;
                        QWidget* bouton = w->findChild<QWidget*>(QStringLiteral("ADMINCONFLITSBU"));
                        recapitulatif = bouton && bouton->isVisible();
                        if (auto* fermer = w->findChild<QPushButton*>(QStringLiteral("BtnFermer"))) fermer->click();
                    }
            });
            sonde.start();
            Declencher(fenetre, "CmdAdminUserAppliCharge");
            EXPECT_TRUE(vue);
            EXPECT_TRUE(recapitulatif) << "the base users' summary";
            ecole->XiCopieUtilisateur()->Supprimer(numero);
        }

        TFermeurModales fermeur;
        const struct {
            const char* Commande;
            const char* Fenetre;
        } enService[] = {
            {"CmdListeDesConnectes", "FicheModaleUtilisateursConnectes"},
            {"CmdModifierparametresSauvegardearchivage", "BoiteParametresSauvegarde"},
            {"CmdAdminUserAppliCharge", "FicheBaseUtilisateur"},
            {"CmdRestaurerSauvegarde", "FicheRestaurationBase"},
            {"CmdExporterAutoICAL", "FicheExportIcalAuto"},
            {"CmdExporterVersSocleENT", "FicheExportation"},
            {"CmdConfigExportAutoSocleENT", "FicheExportationAutoVarenta"},
            {"CmdPreparerBasePourVarenta", "FicheExportation"},
            {"CmdRechercherBase", "RechercheFichiers"},
            {"CmdConfigurationAdminWindowsC", "FicheConfigAdminWindows"},
        };
        for (const auto& c : enService) {
            Declencher(fenetre, c.Commande);
            EXPECT_EQ(fermeur.Prendre().join(QLatin1Char('|')).toStdString(), c.Fenetre) << c.Commande;
        }

        // Out of service the connected users' tab goes, the connection parameters show.
        activation->click();
        ASSERT_FALSE(serveur->EstActif());
        EXPECT_FALSE(onglets->isTabVisible(3));
        EXPECT_EQ(PageCourante(fenetre).toStdString(), "FrameParamConnexions");
        const struct {
            const char* Commande;
            const char* Fenetre;
        } horsService[] = {
            // The mail's settings while no client can be sending any.
            {"CmdParametresConnexion", "FicheParametresInternet"},
            {"CmdGererProfilsMessagerie", "FicheGestionProfilsMessagerie"},
            {"CmdRecupererElevesSCONET", "FicheImportSconet"},
            // The file to read first (cancelled here).
            {"STSWEBEtablirCorrespondances", "QFileDialog"},
            {"Enregistrerunearchive1", "QFileDialog"},
            {"LireuneArchive1", "QFileDialog"},
            {"CmdFusionnerAvec", "DialogueFusionBase"},
            {"CmdImporterASCII", "DialogueImportTexte"},
            // Made now (the command looks for the file written): said in a box.
            {"CmdSauvegarderMaintenant", "23TVqInformationNCheckBox:La sauvegarde de la base est faite."},
            {"CmdArchiverMaintenant", "23TVqInformationNCheckBox:L'archive de la base est faite."},
        };
        for (const auto& c : horsService) {
            Declencher(fenetre, c.Commande);
            EXPECT_EQ(fermeur.Prendre().join(QLatin1Char('|')).toStdString(), c.Fenetre) << c.Commande;
        }
    });
}

// "A partir d'une ancienne base": the base chosen is opened for the new year's window; cancelled,
// the base is closed with what was committed to it meanwhile; refused by the service, it is said
// and closed; validated, it is saved under the name chosen then, and the former year's file is
// left as it was, though the open base journals every commit into its file.
TEST_F(FenetreServeurMenus, AnOlderBaseForANewYearIsSavedAsWhenItsWindowIsValidatedAndClosedOtherwise) {
    ParcourirFenetre([&](QWidget* fenetre) {
        auto* activation = fenetre->findChild<QPushButton*>(QStringLiteral("btnActivation"));
        ASSERT_TRUE(activation);
        activation->click();
        const String ancienne = NomFichierNetBase(0);
        ASSERT_FALSE(ancienne.empty());
        auto premiereDate = [] {
            ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
            auto* base = liste ? dynamic_cast<TBaseXiBrv*>(liste->GetBaseXi(0)) : nullptr;
            return base && base->ParametresAnnee() ? double(base->ParametresAnnee()->PremiereDate()) : 0.0;
        };
        const double debut = premiereDate();
        const QString nouvelle = QString::fromStdString((Dossier / "Annee2.tlx").string());
        TRepondeurModal repondeur;
        repondeur.Fichier(QString::fromStdU16String(ancienne));
        // Work committed to the base while the window is open (as a client's), then cancelled.
        uint32_t travail = 0;
        repondeur.Bouton(QStringLiteral("Annuler"), [&](QWidget*) {
            ComPtr<IServiceInformationBase> journal;
            GetServiceDeListe(dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0))->ListeServices(),
                              journal);
            ASSERT_TRUE(journal);
            journal->Creer(IBO_ImportSCO, travail);
        });
        Declencher(fenetre, "CmdNouvelleBaseApartirduneanciennebase");
        EXPECT_TRUE(repondeur.Fini());
        EXPECT_FALSE(NetBaseChargee(0)) << "cancelled: the base is closed";
        ASSERT_NE(travail, 0u);
        const auto octets = [](const String& AFichier) {
            std::ifstream flux(fs::path(ToUtf8(AFichier)), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(flux), {});
        };
        std::string anneePrecedente = octets(ancienne);
        ASSERT_FALSE(anneePrecedente.empty());

        // A change the service refuses (here a last date before the first, which the window's
        // own checks would not let through): said, and nothing is saved as the new year.
        repondeur.Fichier(QString::fromStdU16String(ancienne));
        repondeur.Bouton(QStringLiteral("Valider"), [](QWidget* AFiche) {
            auto* debut = AFiche->findChild<QLineEdit*>(QStringLiteral("DateDebutPicker"));
            auto* fin = AFiche->findChild<QLineEdit*>(QStringLiteral("DateFinPicker"));
            ASSERT_TRUE(debut && fin);
            const QString format = QStringLiteral("dd/MM/yyyy");
            const QDate premier = QDate::fromString(debut->text(), format);
            ASSERT_TRUE(premier.isValid()) << debut->text().toStdString();
            const QSignalBlocker sansAjustement(fin);
            fin->setText(premier.addDays(-7).toString(format));
        });
        repondeur.Bouton(QStringLiteral("&Fermer"));
        const qsizetype dialogues = repondeur.Proposes.size();
        Declencher(fenetre, "CmdNouvelleBaseApartirduneanciennebase");
        EXPECT_TRUE(repondeur.Fini());
        EXPECT_TRUE(repondeur.Textes.join(QLatin1Char('|')).contains(QStringLiteral("Date de début d'année postérieure")))
            << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(repondeur.Proposes.size(), dialogues + 1) << "the base chosen, then no save proposed";
        EXPECT_FALSE(NetBaseChargee(0)) << "failed: the base is closed";
        // The former year's file, with the failed attempt's record.
        anneePrecedente = octets(ancienne);

        repondeur.Fichier(QString::fromStdU16String(ancienne));
        repondeur.Bouton(QStringLiteral("Valider"));
        repondeur.Fichier(nouvelle);
        Declencher(fenetre, "CmdNouvelleBaseApartirduneanciennebase");
        EXPECT_TRUE(repondeur.Fini());
        ASSERT_TRUE(NetBaseChargee(0));
        // The save proposes a name after the new year, beside the former base.
        auto* annee = dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0))->ParametresAnnee();
        int debutAnnee = 0, finAnnee = 0, mois = 0, jour = 0;
        DecodeDate(annee->PremiereDate(), debutAnnee, mois, jour);
        DecodeDate(annee->DerniereDate(), finAnnee, mois, jour);
        const QFileInfo origine(QString::fromStdU16String(ancienne));
        ASSERT_FALSE(repondeur.Proposes.isEmpty());
        EXPECT_EQ(repondeur.Proposes.back().toStdString(),
                  origine.dir()
                      .filePath(QStringLiteral("%1 %2-%3.tlx").arg(origine.completeBaseName()).arg(debutAnnee).arg(finAnnee))
                      .toStdString());
        EXPECT_EQ(NomFichierNetBase(0), nouvelle.toStdU16String());
        EXPECT_TRUE(fs::exists(Dossier / "Annee2.tlx"));
        // The new year from the change's defaults: no holiday zone known, it starts on the first
        // grid week start from 1 September of this year.
        auto* ecole = dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0));
        EXPECT_EQ(premiereDate(), double(DatePremierJourGrilleDuMois(ecole->ParametresGrille()->PremierJourSemaine(), 9)))
            << "from " << debut;
        // The former year's file is as it was, and reopens on the former year.
        EXPECT_TRUE(octets(ancienne) == anneePrecedente) << "the new year's change went into the former year's file";
        std::set<std::string> restes;
        for (const auto& e : fs::directory_iterator(fs::path(ToUtf8(ancienne)).parent_path()))
            if (e.path().extension() == ".precedente") restes.insert(e.path().filename().string());
        EXPECT_TRUE(restes.empty()) << *restes.begin();
        repondeur.Fichier(QString::fromStdU16String(ancienne));
        Declencher(fenetre, "CmdChargerBase");
        ASSERT_TRUE(repondeur.Fini());
        ASSERT_EQ(NomFichierNetBase(0), ancienne);
        TXiInformationBase* journal = dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0))->XiInformationBase();
        bool travailGarde = false;
        for (uint32_t i : journal->TousLesNumeros()) {
            const TypeInformationBase& info = journal->GetArticleExistant(i)->Contenu();
            travailGarde |= info.Operation == IBO_ImportSCO;
            EXPECT_FALSE((info.Operation == IBO_CreationDepuisAncienneBase || info.Operation == IBO_ChangementAnneeScolaire) &&
                         info.ResultatOperation == IBR_Ok)
                << "the former year's base tells of the new year's change";
        }
        EXPECT_TRUE(travailGarde) << "the work committed while the window was open, then cancelled";
    });
}

// A client asks the server in window mode to put a backup in service in place of its base: the
// window's server stops, switches and serves again, its title follows, and the client's next
// connection finds the rows of the backup.
TEST_F(FenetreServeurEnService, ABackupRestoredByAClientIsServedAgainAndTheWindowFollows) {
    ParcourirFenetre([&](QWidget* fenetre) {
        auto* titre = fenetre->findChild<QLabel*>(QStringLiteral("LabelTitre"));
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        ASSERT_TRUE(titre && serveur && serveur->EstActif());
        TClientServeurEssai& client = NouveauClient();
        ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasse), DemandeModif), AutoriseModif);
        const uint32_t avant = CreerLigne(client);
        ASSERT_NE(avant, 0u);

        // A backup made now from the menu: the file it writes is the one new file, beside the
        // record of the copies the server wrote there.
        auto fichiers = [this] {
            std::set<fs::path> f;
            for (const auto& e : fs::recursive_directory_iterator(Dossier))
                if (e.is_regular_file()) f.insert(e.path());
            return f;
        };
        const std::set<fs::path> existants = fichiers();
        {
            TFermeurModales fermeur;
            Declencher(fenetre, "CmdSauvegarderMaintenant");
            ASSERT_TRUE(fermeur.Prendre().join(QString()).contains(QStringLiteral("La sauvegarde de la base est faite.")));
        }
        std::vector<fs::path> nouveaux;
        for (const fs::path& f : fichiers())
            if (!existants.contains(f) && f.extension() != ".sem" && f.extension() != ".lck" &&
                f.filename() != copie_base_messages::SRegistreCopies)
                nouveaux.push_back(f);
        ASSERT_EQ(nouveaux.size(), 1u);
        EXPECT_TRUE(EstCopieServeur(FromUtf8(nouveaux.front().string())));
        // Named as a backup, not as the copy of a putting in service.
        const std::string nom = nouveaux.front().filename().string();
        EXPECT_NE(nom.find("_SAUV"), std::string::npos) << nom;
        EXPECT_EQ(nom.find("-MS_"), std::string::npos) << nom;
        const uint32_t apres = CreerLigne(client);
        ASSERT_NE(apres, 0u);

        ServiceDistant<IServiceInfosFichiersServeur>(client, TGUID{})
            ->ChangerBaseServeurEnService(FromUtf8(nouveaux.front().string()), u"Restauree.tlx", {});
        Proxies.clear();
        Clients.clear();
        ASSERT_TRUE(essaitcp::Attendre([&] {
            return serveur->EstActif() && ExtractFileName(NomFichierNetBase(0)) == u"Restauree.tlx";
        })) << ToUtf8(NomFichierNetBase(0));
        EXPECT_TRUE(titre->text().startsWith(QStringLiteral("Serveur TLX - Base en service :")) &&
                    titre->text().endsWith(QStringLiteral("Restauree.tlx")))
            << titre->text().toStdString();
        TClientServeurEssai& revenu = NouveauClient();
        ASSERT_EQ(revenu.SeConnecter(u"SPR", FromUtf8(cMotDePasse), DemandeModif), AutoriseModif);
        EXPECT_TRUE(LigneLue(avant));
        EXPECT_FALSE(LigneLue(apres)) << "made after the backup";
    });
}

// The system service from the window: each check refuses with its message and writes no unit;
// accepted, the unit is written into the folder the test names, the box says what the service
// will serve (its own base and ports, not the window's), the menu's items follow, and
// its removal deletes it. Nothing asks the running service manager (the folder is not its own),
// and nothing is written outside the test's folder: its password store is the test's, and the
// executable the unit would run lies where a service sees it, wherever the tree was cloned.
TEST_F(FenetreServeurEnService, TheSystemServiceIsInstalledOnlyWhenItsChecksPass) {
    const fs::path unites = Dossier / "unites";
    fs::create_directories(unites);
    setenv("TLX_SYSTEMD_UNIT_DIR", unites.c_str(), 1);
    setenv("TLX_SYSTEMD_CREDSTORE", (Dossier / "credstore").c_str(), 1);
    TServiceControlManager::DefinirExecutableService(u"/opt/tlx/bin/tlxserveur");
    auto application = CreerApplication<TApplicationServeurTlx>();
    DeclarerApplicationCourante(application.get());
    application->FOnIdleSupplementaire = {};
    bool parcouru = false;
    PosterApresDemarrage([&] {
        QWidget* fenetre = FenetrePrincipale();
        TFermeture fermeture{this, fenetre};
        ASSERT_TRUE(fenetre);
        ComPtr<IGestionBaseDemarrageServeur> demarrage = ExtensionDe<IGestionBaseDemarrageServeur>();
        TTachesAutoTlx* taches = GetTachesAutoTlx(GetNetBase(0)->BaseXi());
        ASSERT_TRUE(demarrage && taches);
        const String base = NomFichierNetBase(0);
        // "/reseau" stands for a network file system.
        const service_systeme::TTypeVolume volume = [](const String& AChemin) {
            return AChemin.starts_with(u"/reseau") ? platform::DRIVE_REMOTE : platform::DRIVE_FIXED;
        };
        auto unitesEcrites = [&] {
            size_t n = 0;
            for (const auto& e : fs::directory_iterator(unites)) n += e.path().extension() == ".service";
            return n;
        };
        const String absent = FromUtf8((Dossier / "absent").string());
        const String defautSauvegardes = TParametresTachesAuto::RepertoireSauvegardesParDefaut();
        const struct {
            const char* Cas;
            bool Chargement;
            String NomBase, Sauvegarde;
            String Message; // the refusal; empty: installed
            String Avertissement;
        } cas[] = {
            {"start base not loaded at start", false, base, u"", service_systeme_messages::SChargerDerniereBase, u""},
            {"no start base", true, u"", u"", service_systeme_messages::SBaseDemarrageAbsente, u""},
            {"start base on the network", true, u"/reseau/Lycee.tlx", u"", service_systeme_messages::SBaseDistante, u""},
            {"backups on the network", true, base, u"/reseau/SAUVEGARDES", service_systeme_messages::SRepertoiresDistants, u""},
            {"a chosen backup folder missing", true, base, absent, u"", service_systeme_messages::SSauvegardeInexistant},
            // The folder the task makes at its first backup.
            {"the default backup folder not made yet", true, base, defautSauvegardes, u"", u""},
        };
        // Not made yet: what it holds is set aside meanwhile.
        const fs::path defaut(ToUtf8(defautSauvegardes)), aCote(ToUtf8(defautSauvegardes) + ".a-cote");
        if (fs::exists(defaut)) fs::rename(defaut, aCote);
        for (const auto& c : cas) {
            SCOPED_TRACE(c.Cas);
            // Each case from no service installed.
            if (unitesEcrites() > 0) service_systeme::Supprimer();
            demarrage->SetChargementBase(c.Chargement);
            demarrage->SetNomBase(c.NomBase);
            TypeParametresSauvegarde sauvegarde;
            taches->GetParametresSauvegarde(sauvegarde);
            sauvegarde.SauvegardeActive = !c.Sauvegarde.empty();
            sauvegarde.RepertoireSauvegarde = c.Sauvegarde;
            taches->ModifierParametresSauvegarde(sauvegarde);
            const TResultatCommandeService r = service_systeme::Installer(volume);
            EXPECT_EQ(r.Fait, c.Message.empty());
            EXPECT_EQ(unitesEcrites(), c.Message.empty() ? 1u : 0u);
            if (!c.Message.empty()) { EXPECT_EQ(ToUtf8(r.Message), ToUtf8(c.Message)); }
            EXPECT_EQ(ToUtf8(r.Avertissement), ToUtf8(c.Avertissement));
            // Installed, the box says what the service will serve: not this window's base and ports.
            if (c.Message.empty()) {
                const std::string serviraLeService =
                    "\nCette fenêtre sert " + ToUtf8(base) + " sur TCP " + std::to_string(PortTcp) + " et UDP " +
                    std::to_string(PortUdp) + " ; le service, lui, servira sa propre base, dans /var/lib/" +
                    ToUtf8(ServiceNTVeltrane().FIdentifiant) + "/Veltrane/TLX/SERVEUR/, sur TCP 49500 et UDP 55200.";
                EXPECT_TRUE(ToUtf8(r.Message).ends_with(serviraLeService)) << ToUtf8(r.Message);
            }
        }
        if (fs::exists(aCote)) {
            fs::remove_all(defaut);
            fs::rename(aCote, defaut);
        }
        EXPECT_TRUE(fs::exists(unites / (ToUtf8(ServiceNTVeltrane().FIdentifiant) + ".service")));

        // The window's items: the service installed, removed from the menu.
        TypeParametresSauvegarde sauvegarde;
        taches->GetParametresSauvegarde(sauvegarde);
        sauvegarde.SauvegardeActive = false;
        taches->ModifierParametresSauvegarde(sauvegarde);
        auto* activation = fenetre->findChild<QPushButton*>(QStringLiteral("btnActivation"));
        activation->click();
        activation->click();
        EXPECT_FALSE(fenetre->findChild<QAction*>(QStringLiteral("CmdEnregistrerLeService"))->isEnabled());
        {
            TFermeurModales fermeur;
            Declencher(fenetre, "CmdDesEnregistrerLeService");
            EXPECT_TRUE(fermeur.Prendre().join(QString()).contains(QStringLiteral("a été supprimé")));
        }
        EXPECT_EQ(unitesEcrites(), 0u);
        // The server's ports are reserved with the unit, in the test's folder, and go with it.
        const fs::path reservation =
            unites / "sysctl.d" / ("60-" + ToUtf8(ServiceNTVeltrane().FIdentifiant) + "-ports.conf");
        EXPECT_FALSE(fs::exists(reservation));
        EXPECT_TRUE(fenetre->findChild<QAction*>(QStringLiteral("CmdEnregistrerLeService"))->isEnabled());
        {
            TFermeurModales fermeur;
            Declencher(fenetre, "CmdEnregistrerLeService");
            fermeur.Prendre();
        }
        EXPECT_EQ(unitesEcrites(), 1u);
        EXPECT_TRUE(fs::exists(reservation));
        EXPECT_TRUE(fenetre->findChild<QAction*>(QStringLiteral("CmdDesEnregistrerLeService"))->isEnabled());
        parcouru = true;
    });
    application->Executer();
    OublierApplicationCourante();
    TServiceControlManager::DefinirExecutableService(String());
    unsetenv("TLX_SYSTEMD_CREDSTORE");
    unsetenv("TLX_SYSTEMD_UNIT_DIR");
    EXPECT_TRUE(parcouru);
}

namespace {

// A teacher and his course, created then placed through the base's services as a client's
// requests reach them.
void CoursPlaceDe(TBaseXiBrv* ABase, const String& AProfesseur, uint32_t APlace, uint32_t ADuree) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 10);
    ComPtr<IServiceProfesseur> professeurs = ABase->GetService<IServiceProfesseur>();
    ComPtr<IServiceCoursBasNiveau> creation = ABase->GetService<IServiceCoursBasNiveau>();
    ComPtr<IServiceCours> placement = ABase->GetService<IServiceCours>();
    ASSERT_TRUE(professeurs && creation && placement);
    uint32_t professeur = 0;
    professeurs->Creer(AProfesseur, u"", professeur);
    ASSERT_NE(professeur, 0u);
    TypeCours c;
    ABase->XiCours()->RemplirArticleDefaut(c);
    c.NumeroSite = ABase->XiSite()->NumeroSitePrincipal();
    c.StatutCours = EnseignementNormal;
    c.Etat = APoser;
    c.Place = ABase->ParametresGrille()->PlacesParSemaine();
    c.Duree = ADuree;
    c.DomainePotentiel = semaines;
    c.DomaineCours = TypeDomaine();
    const uint32_t n = creation->DoCreerCours(c);
    TypeRelationCoursRessource r{};
    ABase->XiRelationCoursRessource()->RemplirArticleDefaut(r);
    r.NumeroCours = n;
    r.NumeroRessource = professeur;
    r.GenreRessource = Professeur;
    r.DomaineRelation = semaines;
    creation->DoCreerRelationCoursRessource(r);
    TypeResultatPlacement resultat;
    placement->Placer(n, APlace, c.Periode, 0, semaines, TypeOptionsPlacementCours{}, resultat);
    ASSERT_FALSE(resultat.EstUnRefus()) << ToUtf8(AProfesseur) << " at " << APlace;
}

// The course of the teacher of that name; false when none.
bool CoursDe(TBaseXiBrv* ABase, const String& AProfesseur, TypeCours& ACours) {
    for (uint32_t n : *ABase->XiRelationCoursRessource()) {
        TypeRelationCoursRessource r{};
        TypeProfesseur p{};
        if (!ABase->XiRelationCoursRessource()->TryLireArticle(n, r) || r.GenreRessource != Professeur ||
            !ABase->XiProfesseur()->TryLireArticle(r.NumeroRessource, p) || p.Nom != AProfesseur)
            continue;
        return ABase->XiCours()->TryLireArticle(r.NumeroCours, ACours);
    }
    return false;
}

// The clock time, in minutes, that a place of a base's day starts at (its hour labels).
int MinutesPlace(TBaseXiBrv* ABase, uint32_t APlace) {
    const TParametresGrille& g = *ABase->ParametresGrille();
    return int(std::lround(double(ABase->ParametresLibelle()->GetHeureLibelleHoraire(H_Debut, APlace % g.PlacesParJour())) *
                           24 * 60));
}

} // namespace

// The start base converted from the menu onto a grid the administrator changes in the grid
// window: each place cut in two (half-hour places into quarter-hour ones) and one sequence added
// at the start of the day. Each course
// starts at the time it started and lasts as long, the report names what changed, and the
// converted base read back from its file holds it so.
TEST_F(FenetreServeurMenus, AConversionOntoAGridChangedInItsWindowKeepsTheCoursesAtTheirTimes) {
    const QString sauvee = QString::fromStdString((Dossier / "Horaires.tlx").string());
    const QString convertie = QString::fromStdString((Dossier / "Convertie.tlx").string());
    ParcourirFenetre([&](QWidget* fenetre) {
        auto* activation = fenetre->findChild<QPushButton*>(QStringLiteral("btnActivation"));
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        ASSERT_TRUE(activation && serveur && serveur->EstActif());
        auto* source = dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0));
        ASSERT_TRUE(source && source->ParametresGrille() && source->ParametresLibelle());
        const TParametresGrille& gs = *source->ParametresGrille();
        const uint32_t places = gs.PlacesParSequence(), sequences = gs.SequencesParJour(),
                       minutes = gs.DureeSequenceEnMinutes(), parJour = gs.PlacesParJour();
        ASSERT_TRUE(places == 1 || places == 2) << places;
        ASSERT_EQ(minutes % (2 * places), 0u);
        ASSERT_GE(gs.PlacesParSemaine(), 2 * parJour);
        // Within the third sequence of the first working day; the last two places of the second.
        const struct {
            const char16_t* Professeur;
            uint32_t Place, Duree;
        } cours[] = {{u"Martin", 2 * places + places - 1, 1}, {u"Durand", 2 * parJour - 2, 2}};
        std::vector<int> heures;
        for (const auto& c : cours) {
            ASSERT_NO_FATAL_FAILURE(CoursPlaceDe(source, c.Professeur, c.Place, c.Duree));
            heures.push_back(MinutesPlace(source, c.Place));
        }
        activation->click();
        ASSERT_FALSE(serveur->EstActif());
        TRepondeurModal repondeur;
        repondeur.Fichier(sauvee);
        Declencher(fenetre, "CmdEnregistrerSous");
        ASSERT_TRUE(repondeur.Fini());
        ASSERT_EQ(NomFichierNetBase(0), sauvee.toStdU16String());

        // In the grid window: twice the places in a sequence, one sequence more before the day's first.
        repondeur.Fichier(sauvee);
        QString totalAvant, totalApres, pas;
        repondeur.Bouton(QStringLiteral("Valider"), [&](QWidget* AGrille) {
            auto* deux = AGrille->findChild<QWidget*>(places == 1 ? QStringLiteral("RB2Places") : QStringLiteral("RB4Places"));
            auto* ajouter = AGrille->findChild<QWidget*>(QStringLiteral("RBAjouterDebut"));
            auto* debut = AGrille->findChild<QComboBox*>(QStringLiteral("CBSequencesDebut"));
            auto* total = AGrille->findChild<QLabel*>(QStringLiteral("LabelCalculDureeTotale"));
            auto* duree = AGrille->findChild<QLabel*>(QStringLiteral("LabelCalculDureePasHoraire"));
            ASSERT_TRUE(deux && ajouter && debut && total && duree);
            ASSERT_TRUE(deux->isEnabled());
            totalAvant = total->text();
            QTest::mouseClick(deux, Qt::LeftButton);
            QTest::mouseClick(ajouter, Qt::LeftButton);
            ASSERT_GE(debut->count(), 2);
            QTest::keyClick(debut, Qt::Key_Down);
            totalApres = total->text();
            pas = duree->text();
        });
        repondeur.Fichier(convertie);
        QStringList modifications;
        repondeur.Bouton(QStringLiteral("Fermer"), [&](QWidget* ARapport) {
            for (QLabel* l : ARapport->findChildren<QLabel*>())
                if ((l->objectName() == QLatin1String("LabelModification") ||
                     l->objectName() == QLatin1String("LabelValeur") ||
                     l->objectName() == QLatin1String("PanelAucuneModification")) &&
                    l->isVisibleTo(ARapport))
                    modifications << l->text();
        });
        Declencher(fenetre, "CmdConvertirunebase");
        EXPECT_TRUE(repondeur.Fini()) << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        const auto duree = [](uint32_t AMinutes) {
            return QStringLiteral("%1h%2").arg(AMinutes / 60).arg(AMinutes % 60, 2, 10, QLatin1Char('0'));
        };
        EXPECT_EQ(totalAvant, duree(sequences * minutes));
        EXPECT_EQ(totalApres, duree((sequences + 1) * minutes)) << "the window shows the longer day";
        EXPECT_EQ(pas, duree(minutes / places / 2));
        EXPECT_EQ(modifications,
                  (QStringList{QStringLiteral("Pas horaire :"), duree(minutes / places / 2),
                               QStringLiteral("Nombre de séquences :"),
                               QStringLiteral("%1 (+ 1 avant, 0 après)").arg(sequences + 1)}))
            << modifications.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(NomFichierNetBase(0), convertie.toStdU16String());

        // On the new grid, as the base in service holds it and as its file reads back.
        const auto verifier = [&](const char* ACas) {
            SCOPED_TRACE(ACas);
            auto* base = dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0));
            ASSERT_TRUE(base && base->ParametresGrille());
            const TParametresGrille& g = *base->ParametresGrille();
            EXPECT_EQ(g.PlacesParSequence(), 2 * places);
            EXPECT_EQ(g.SequencesParJour(), sequences + 1);
            EXPECT_EQ(g.DureeSequenceEnMinutes(), minutes);
            // Every place of the longer day has its time, half a former place after the one before.
            for (uint32_t q = 1; q < g.PlacesParJour(); ++q)
                EXPECT_EQ(MinutesPlace(base, q), MinutesPlace(base, q - 1) + int(minutes / places / 2)) << q;
            for (size_t i = 0; i < std::size(cours); ++i) {
                SCOPED_TRACE(ToUtf8(cours[i].Professeur));
                TypeCours c;
                ASSERT_TRUE(CoursDe(base, cours[i].Professeur, c));
                EXPECT_EQ(c.Etat, Pose);
                const uint32_t jour = cours[i].Place / parJour, place = cours[i].Place % parJour;
                EXPECT_EQ(c.Place, jour * g.PlacesParJour() + 2 * place + g.PlacesParSequence());
                EXPECT_EQ(c.Duree, 2 * cours[i].Duree) << "as long";
                // Extracted, as every conversion leaves them (a display's state, which the file does
                // not keep).
                if (std::string_view(ACas) == "converted") {
                    EXPECT_TRUE(c.EstExtrait);
                }
                if (c.Place < g.PlacesParSemaine()) {
                    EXPECT_EQ(MinutesPlace(base, c.Place), heures[i]) << "at its time";
                }
            }
        };
        verifier("converted");
        // The new base's grid first, then its file.
        repondeur.Bouton(QStringLiteral("Valider"));
        repondeur.Fichier(QString::fromStdString((Dossier / "Autre.tlx").string()));
        Declencher(fenetre, "CmdNouvelleBaseVide");
        repondeur.Fichier(convertie);
        Declencher(fenetre, "CmdChargerBase");
        EXPECT_TRUE(repondeur.Fini()) << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(NomFichierNetBase(0), convertie.toStdU16String());
        verifier("read back");
    });
}

// A conversion that could only be refused is refused before the open base closes: a new base
// named as its source (written over it, it would leave nothing to convert) or a structures base
// as the source. The source's file keeps its bytes and the open base stays open.
TEST_F(FenetreServeurMenus, AConversionOverItsOwnSourceOrFromAStructuresBaseIsRefusedBeforeTheBaseCloses) {
    const QString sauvee = QString::fromStdString((Dossier / "Horaires.tlx").string());
    const QString structures = QString::fromStdString((Dossier / "Horaires.Str.Tlx").string());
    ParcourirFenetre([&](QWidget* fenetre) {
        auto* activation = fenetre->findChild<QPushButton*>(QStringLiteral("btnActivation"));
        ASSERT_TRUE(activation);
        activation->click();
        TRepondeurModal repondeur;
        repondeur.Fichier(sauvee);
        Declencher(fenetre, "CmdEnregistrerSous");
        ASSERT_TRUE(repondeur.Fini());
        ASSERT_EQ(NomFichierNetBase(0), sauvee.toStdU16String());
        fs::copy_file(sauvee.toStdString(), structures.toStdString());
        const auto octets = [](const QString& AFichier) {
            QFile f(AFichier);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray avant = octets(sauvee);
        ASSERT_FALSE(avant.isEmpty());

        repondeur.Fichier(sauvee);
        repondeur.Bouton(QStringLiteral("Valider"));
        repondeur.Fichier(sauvee);
        repondeur.Bouton(QStringLiteral("&Oui"));
        repondeur.Bouton(QStringLiteral("&Fermer"));
        Declencher(fenetre, "CmdConvertirunebase");
        EXPECT_TRUE(repondeur.Fini()) << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(repondeur.Textes.contains(QString::fromUtf16(fusion_bases_tlx::RS_BaseOuverte)))
            << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(NomFichierNetBase(0), sauvee.toStdU16String());
        EXPECT_EQ(octets(sauvee), avant);

        repondeur.Textes.clear();
        repondeur.Fichier(structures);
        repondeur.Bouton(QStringLiteral("&Fermer"));
        Declencher(fenetre, "CmdConvertirunebase");
        EXPECT_TRUE(repondeur.Fini()) << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(repondeur.Textes.contains(QString::fromUtf16(fusion_bases_tlx::RS_BaseStructures)))
            << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(NomFichierNetBase(0), sauvee.toStdU16String());
        EXPECT_EQ(octets(sauvee), avant);
    });
}

// A conversion whose source cannot be read once the grid is chosen converts nothing: the new
// base, empty on the chosen grid, closes without being saved instead of staying open as if it
// were the conversion.
TEST_F(FenetreServeurMenus, AConversionWhoseSourceCannotBeReadClosesTheNewBaseUnsaved) {
    const QString sauvee = QString::fromStdString((Dossier / "Horaires.tlx").string());
    const QString convertie = QString::fromStdString((Dossier / "Convertie.tlx").string());
    ParcourirFenetre([&](QWidget* fenetre) {
        auto* activation = fenetre->findChild<QPushButton*>(QStringLiteral("btnActivation"));
        ASSERT_TRUE(activation);
        activation->click();
        TRepondeurModal repondeur;
        repondeur.Fichier(sauvee);
        Declencher(fenetre, "CmdEnregistrerSous");
        ASSERT_TRUE(repondeur.Fini());
        ASSERT_EQ(NomFichierNetBase(0), sauvee.toStdU16String());

        repondeur.Fichier(sauvee);
        // The source spoilt while the grid is chosen: its grid was read, the base no longer reads.
        repondeur.Bouton(QStringLiteral("Valider"), [&](QWidget*) {
            QFile f(sauvee);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("ceci n'est pas une base");
        });
        repondeur.Fichier(convertie);
        repondeur.Bouton(QStringLiteral("&Fermer"));
        Declencher(fenetre, "CmdConvertirunebase");
        EXPECT_TRUE(repondeur.Fini()) << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(NomFichierNetBase(0).empty()) << ToUtf8(NomFichierNetBase(0));
        EXPECT_FALSE(ExtensionDe<IListeNetBases>()->NetBaseChargee(0));
    });
}

// Another program holds the server's port and says nothing: the window offers no piloting of it
// (no log-in box), opens its own base and says it cannot listen; while that box is up the title
// does not say the base is in service.
TEST_F(FenetreServeurEnService, AnotherProgramOnThePortIsNotPilotedAndTheTitleDoesNotSayTheBaseIsServed) {
    const int occupant = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse = essai_reel::AdresseBoucleBoutEnBout(PortTcp);
    ASSERT_EQ(bind(occupant, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ASSERT_EQ(listen(occupant, 4), 0);
    const auto sondage = TDelaisConnexionAdministration::Sondage;
    TDelaisConnexionAdministration::Sondage = std::chrono::milliseconds(200);
    bool boitePilotage = false;
    QStringList messages, titres;
    QTimer sonde;
    sonde.setInterval(2);
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (w->objectName() == QLatin1String("BoiteConnexionPilotage")) {
                boitePilotage = true;
                w->close();
            } else if (w->windowModality() != Qt::NonModal && w != FenetrePrincipale() &&
                       std::string_view(typeid(*w).name()).find("TFichePatience") == std::string_view::npos) {
                for (QLabel* l : w->findChildren<QLabel*>())
                    if (!l->text().isEmpty()) messages << l->text();
                if (QWidget* principale = FenetrePrincipale())
                    if (auto* titre = principale->findChild<QLabel*>(QStringLiteral("LabelTitre"))) titres << titre->text();
                w->close();
            }
        }
    });
    sonde.start();
    auto application = CreerApplication<TApplicationServeurTlx>();
    DeclarerApplicationCourante(application.get());
    application->FOnIdleSupplementaire = {};
    bool parcouru = false;
    // The look at the port runs the loop's events before the window exists: the body waits for it.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::function<void()> quandPrete = [&] {
        QWidget* fenetre = FenetrePrincipale();
        if ((!fenetre || !fenetre->isVisible() || QApplication::activeModalWidget()) &&
            std::chrono::steady_clock::now() < fin) {
            QTimer::singleShot(10, quandPrete);
            return;
        }
        TFermeture fermeture{this, fenetre};
        ASSERT_TRUE(fenetre);
        EXPECT_FALSE(boitePilotage) << "nothing to pilot on that port";
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        EXPECT_FALSE(serveur && serveur->EstActif());
        EXPECT_TRUE(NetBaseChargee(0)) << "the window's own base";
        ASSERT_FALSE(titres.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        for (const QString& t : titres) EXPECT_FALSE(t.contains(QStringLiteral("Base en service"))) << t.toStdString();
        auto* titre = fenetre->findChild<QLabel*>(QStringLiteral("LabelTitre"));
        ASSERT_TRUE(titre);
        EXPECT_FALSE(titre->text().contains(QStringLiteral("Base en service"))) << titre->text().toStdString();
        parcouru = true;
    };
    TApplicationQt::Poster(quandPrete);
    application->Executer();
    OublierApplicationCourante();
    EXPECT_TRUE(parcouru);
    TDelaisConnexionAdministration::Sondage = sondage;
    close(occupant);
}
