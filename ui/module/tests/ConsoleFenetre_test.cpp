// The console over the real server of this process, as its administrator meets it: the lock
// that engages once its delay has passed without activity in any of the program's windows (the
// clock injected), and that the super user's password lifts; the super user's password changed
// from the menu, with which alone a client then logs in; the windows that only their item
// opens (the address management view, the summary of the base's users, the second
// establishment's form).

#include "ui/module/tests/FenetreServeurEssai.h"
#include "ui/module/tests/MenusFenetreEssai.h"

#include "foundation/rtl/DateTime.h"
#include "host/ControleurActiviteUtilisateur.h"
#include "tables/common/ServicesCopiesUtilisateurs.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "ui/administration/VerrouillageAdmin.h"

#include <QScrollArea>
#include <QLineEdit>
#include <QTabWidget>

namespace {

TDateTime g_maintenantConsole = EncodeDateTime(2026, 9, 1, 8, 0, 0, 0);
TDateTime HorlogeConsole() { return g_maintenantConsole; }

ComPtr<IVerrouillageAdministrationAuthentification> VerrouConsole() {
    return Supports<IVerrouillageAdministrationAuthentification>(ExtensionDe<IAdministrationAuthentification>());
}

// The name of the page a tab shows (the home picture while locked), the first visible child.
QString PageVisible(QWidget* AFenetre) {
    auto* onglets = AFenetre->findChild<QTabWidget*>(QStringLiteral("ControleOnglets"));
    QWidget* feuille = onglets ? onglets->currentWidget() : nullptr;
    if (!feuille) return {};
    for (QObject* o : feuille->children()) {
        if (!o->isWidgetType() || static_cast<QWidget*>(o)->isHidden()) continue;
        // The page scrolls in its sheet: the one the sheet's scroll area holds.
        if (auto* d = qobject_cast<QScrollArea*>(o); d && d->objectName() == QStringLiteral("DefilementPage"))
            return d->widget() ? d->widget()->objectName() : QString();
        return o->objectName();
    }
    return {};
}

// The display a page shows: its page control's current tab and the frame in it.
QString AffichageCourant(QWidget* APage, const char* AAffichages) {
    auto* affichages = APage ? APage->findChild<QTabWidget*>(QLatin1String(AAffichages)) : nullptr;
    if (!affichages || !affichages->currentWidget()) return {};
    // The display's frame, in the sheet's scrolling area.
    const auto* defilement = affichages->currentWidget()->findChild<QScrollArea*>();
    if (defilement && defilement->widget())
        return affichages->tabText(affichages->currentIndex()) + QLatin1Char(':') + defilement->widget()->objectName();
    return affichages->tabText(affichages->currentIndex());
}

} // namespace

TEST_F(FenetreServeurEnService, TheConsoleLocksAfterItsDelayCountedOnEveryWindowAndThePasswordOpensIt) {
    DefinirHorloge(HorlogeConsole);
    auto application = CreerApplication<TApplicationServeurTlx>();
    DeclarerApplicationCourante(application.get());
    application->FOnIdleSupplementaire = {};
    bool parcouru = false;
    PosterApresDemarrage([&] {
        QWidget* fenetre = FenetrePrincipale();
        TFermeture fermeture{this, fenetre};
        ASSERT_TRUE(fenetre);
        ComPtr<IVerrouillageAdministrationAuthentification> verrou = VerrouConsole();
        ASSERT_TRUE(verrou);
        ASSERT_FALSE(verrou->EstVerrouille());
        verrou->SetDelai(180);
        const double delai = 180.0 / 86400.0;
        EXPECT_NEAR(double(verrou->HeureVerrouillage()), double(g_maintenantConsole) + delai, 1e-6);

        // A key typed in another window of the program counts: the delay starts again from then.
        QWidget secondaire(nullptr, Qt::Window);
        secondaire.setObjectName(QStringLiteral("FenetreSecondaire"));
        secondaire.show();
        g_maintenantConsole = g_maintenantConsole + 100.0 / 86400.0;
        QTest::keyClick(&secondaire, Qt::Key_A);
        EXPECT_NEAR(double(verrou->HeureVerrouillage()), double(g_maintenantConsole) + delai, 1e-6)
            << "the activity of every window feeds the count-down";

        // The delay passes without activity: the console locks, its other windows close, the
        // home picture takes the page's place.
        g_maintenantConsole = g_maintenantConsole + 181.0 / 86400.0;
        TControleurActiviteUtilisateur::SurExpiration();
        EXPECT_TRUE(verrou->EstVerrouille());
        EXPECT_FALSE(secondaire.isVisible());
        EXPECT_EQ(PageVisible(fenetre), QStringLiteral("AccueilTlxServeur"));

        // Another tab asks the password: a wrong one leaves it locked, the super user's opens it.
        auto* onglets = fenetre->findChild<QTabWidget*>(QStringLiteral("ControleOnglets"));
        ASSERT_TRUE(onglets);
        TRepondeurModal repondeur;
        const auto taper = [](const char* AMotDePasse) {
            return [AMotDePasse](QWidget* ABoite) {
                ABoite->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"))->setText(QString::fromUtf8(AMotDePasse));
            };
        };
        repondeur.Bouton(QStringLiteral("Annuler"));
        onglets->setCurrentIndex(int(2));
        EXPECT_TRUE(repondeur.Fini());
        EXPECT_TRUE(verrou->EstVerrouille());
        EXPECT_EQ(PageVisible(fenetre), QStringLiteral("AccueilTlxServeur"));
        repondeur.Bouton(QStringLiteral("Valider"), taper("pas-le-bon"));
        repondeur.Bouton(QStringLiteral("&Fermer")); // "Mot de passe incorrect !"
        repondeur.Bouton(QStringLiteral("Valider"), taper(cMotDePasse));
        onglets->setCurrentIndex(int(2));
        EXPECT_TRUE(repondeur.Fini());
        EXPECT_FALSE(verrou->EstVerrouille());
        EXPECT_EQ(onglets->currentIndex(), 2);
        EXPECT_EQ(PageVisible(fenetre), QStringLiteral("FrameParamConnexions")) << "the page back";
        EXPECT_NEAR(double(verrou->HeureVerrouillage()), double(g_maintenantConsole) + delai, 1e-6)
            << "unlocked, the count-down starts again";
        parcouru = true;
    });
    application->Executer();
    OublierApplicationCourante();
    DefinirHorloge(nullptr);
    EXPECT_TRUE(parcouru);
}

TEST_F(FenetreServeurEnService, TheSuperUsersPasswordChangedFromTheMenuIsTheOnlyOneAClientLogsInWith) {
    ParcourirFenetre([&](QWidget* fenetre) {
        auto* item = fenetre->findChild<QAction*>(QStringLiteral("CmdModifierMotDePasse"));
        ASSERT_TRUE(item);
        Module->ActualiserFenetrePrincipale();
        EXPECT_EQ(item->text(), QStringLiteral("Modifier le mot de passe...")) << "the super user has one";
        // Typed as a person types: the current one whole (longer than a new one may be), the new
        // one with three characters too many, which the form refuses and says so.
        const QString tape = QStringLiteral("Nouveau-2026-xyz"), nouveau = tape.left(12);
        QString avis;
        TRepondeurModal repondeur;
        repondeur.Bouton(QStringLiteral("Valider"), [&](QWidget* AFiche) {
            for (const char* champ : {"Password", "NewPassword", "ConfirmPassword"}) {
                auto* edit = AFiche->findChild<QLineEdit*>(QLatin1String(champ));
                edit->setFocus();
                QTest::keyClicks(edit, std::string_view(champ) == "Password" ? QString::fromUtf8(cMotDePasse) : tape);
            }
            avis = AFiche->findChild<QLabel*>(QStringLiteral("LabelLongueurMotDePasse"))->text();
        });
        item->trigger();
        EXPECT_TRUE(repondeur.Fini()) << repondeur.Textes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(avis, QStringLiteral("12 caractères au plus : la saisie qui dépasse est refusée."));
        TClientServeurEssai& avec = NouveauClient();
        EXPECT_EQ(avec.SeConnecter(u"SPR", nouveau.toStdU16String(), DemandeModif), AutoriseModif);
        TClientServeurEssai& ancien = NouveauClient();
        EXPECT_NE(ancien.SeConnecter(u"SPR", FromUtf8(cMotDePasse), DemandeModif), AutoriseModif);
        Deconnecter();
    });
}

TEST_F(FenetreServeurEnService, TheAddressesTheBasesUsersAndTheSecondEstablishmentAreReachedFromTheWindow) {
    ParcourirFenetre([&](QWidget* fenetre) {
        auto* onglets = fenetre->findChild<QTabWidget*>(QStringLiteral("ControleOnglets"));
        ASSERT_TRUE(onglets);
        const auto page = [&](int AOnglet) {
            onglets->setCurrentIndex(AOnglet);
            auto* feuille = onglets->widget(AOnglet);
            for (QObject* o : feuille->children())
                if (o->isWidgetType() && !static_cast<QWidget*>(o)->isHidden()) return static_cast<QWidget*>(o);
            return static_cast<QWidget*>(nullptr);
        };

        // The security tab opens on the management of the addresses, beside the connections.
        QWidget* securite = page(1);
        EXPECT_EQ(AffichageCourant(securite, "AffichagesSecurite"), QStringLiteral("Gestion des adresses:FrameParamSecuGestion"));
        securite->findChild<QTabWidget*>(QStringLiteral("AffichagesSecurite"))->setCurrentIndex(1);
        EXPECT_EQ(AffichageCourant(securite, "AffichagesSecurite"), QStringLiteral("Voir les connexions:FrameParamSecuControle"));

        // Once the base keeps copies of the users (a client synchronised them), the users' tab has
        // its third display, the summary of those copies.
        auto* affichages = page(0)->findChild<QTabWidget*>(QStringLiteral("AffichagesAdministration"));
        ASSERT_TRUE(affichages);
        TClientServeurEssai& client = NouveauClient();
        ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasse), DemandeModif), AutoriseModif);
        const TGUID liste = ServiceDistant<IServiceBasePubliee>(client, TGUID{})->IdentifiantReseauBasePubliee();
        ServiceDistant<IServiceCopieUtilisateur>(client, liste)->Synchroniser();
        page(2);
        affichages = page(0)->findChild<QTabWidget*>(QStringLiteral("AffichagesAdministration"));
        ASSERT_EQ(affichages->count(), 3);
        affichages->setCurrentIndex(2);
        EXPECT_EQ(AffichageCourant(page(0), "AffichagesAdministration"),
                  QStringLiteral("Récapitulatif des utilisateurs de la base:FrameConflitsBUCopieBU"));

        // A base built from the staff file, its establishments all from it: the further
        // establishment's item opens the establishment's form (the main one's number first).
        auto* base = dynamic_cast<TBaseXiBrv*>(ExtensionDe<IListeNetBases>()->GetBaseXi(0));
        ASSERT_TRUE(base);
        uint32_t principal = 0;
        for (uint32_t n : *base->XiEtablissementBase()) principal = n;
        ServiceDistant<IServiceEtablissementBase>(client, liste)->ModifierOrigineConstruction(principal, OC_STSWEB);
        uint32_t cree = 0;
        ServiceDistant<IServiceInformationBase>(client, liste)->Creer(IBO_CreationSTS, cree);
        Deconnecter();
        fenetre->findChild<QAction*>(QStringLiteral("CmdActiverServeur"))->trigger();
        Module->ActualiserFenetrePrincipale();
        auto* item = fenetre->findChild<QAction*>(QStringLiteral("STSWEBImporter2Base"));
        ASSERT_TRUE(item);
        ASSERT_TRUE(Montre(item) && item->isEnabled());
        TTemoinFenetres temoin(fenetre);
        item->trigger();
        EXPECT_TRUE(temoin.Prendre().contains(QStringLiteral("FicheSaisieEtablissement")));
    });
}

// "Récupérer des utilisateurs...": the groups and users of another user base's file (here a copy
// of the server's own) taken through the user base's service, the report in a box.
TEST_F(FenetreServeurMenus, TheUsersOfAnotherUserBaseFileAreRecoveredAndTheReportShown) {
    ParcourirFenetre([&](QWidget* fenetre) {
        ComPtr<IGestionBaseUtilisateurs> gestion = ExtensionDe<IGestionBaseUtilisateurs>();
        ASSERT_TRUE(gestion);
        const fs::path copie = Dossier / "Autre.profils";
        fs::copy_file(ToUtf8(gestion->GetNomFichier()), copie);
        Declencher(fenetre, "CmdActiverServeur");
        TRepondeurModal repondeur;
        repondeur.Fichier(QString::fromStdString(copie.string()));
        repondeur.Bouton(QStringLiteral("&Fermer"));
        Declencher(fenetre, "CmdRecupererUtilisateursCharge");
        EXPECT_TRUE(repondeur.Fini());
        const QString rapport = repondeur.Textes.join(QLatin1Char('|'));
        EXPECT_TRUE(rapport.contains(QStringLiteral("modifié"))) << rapport.toStdString();
        EXPECT_FALSE(rapport.contains(QStringLiteral("erreur"))) << rapport.toStdString();
    });
}

namespace {

// The families the text of a window's visible widgets is drawn in.
std::set<QString> FamillesPolices(QWidget* AFenetre) {
    std::set<QString> familles;
    QList<QWidget*> widgets = AFenetre->findChildren<QWidget*>();
    widgets.push_back(AFenetre);
    for (QWidget* w : widgets)
        if (w->isVisible() && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)))
            familles.insert(QFontInfo(w->font()).family());
    return familles;
}

} // namespace

// The main window and the windows it opens (the password form, the users' window, the grid of a
// new base, the backup settings' box) draw their texts in one family, the console's.
TEST_F(FenetreServeurEnService, TheConsolesWindowsDrawTheirTextsInOneFontFamily) {
    ParcourirFenetre([&](QWidget* fenetre) {
        const std::set<QString> principale = FamillesPolices(fenetre);
        EXPECT_EQ(principale.size(), 1u) << QStringList(principale.begin(), principale.end()).join(QLatin1Char(',')).toStdString();
        for (const char* item : {"CmdModifierMotDePasse", "CmdAdminUserAppliCharge", "CmdModifierparametresSauvegardearchivage",
                                 "CmdNouvelleBaseVide"}) {
            std::set<QString> familles;
            QString nom;
            QTimer guet;
            QObject::connect(&guet, &QTimer::timeout, [&] {
                QWidget* m = QApplication::activeModalWidget();
                if (!m || m == fenetre || !m->isVisible()) return;
                nom = m->objectName();
                familles = FamillesPolices(m);
                m->close();
            });
            guet.start(2);
            Declencher(fenetre, item);
            guet.stop();
            SCOPED_TRACE(std::string(item) + " " + nom.toStdString());
            EXPECT_FALSE(familles.empty());
            EXPECT_EQ(familles, principale) << QStringList(familles.begin(), familles.end()).join(QLatin1Char(',')).toStdString();
        }
    });
}
