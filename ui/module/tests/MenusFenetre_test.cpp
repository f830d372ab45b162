// Every item of the administration window's two menus, in each state of the window over the real
// server of this process (in service, its base out of service, no base): visible and enabled as
// its rule says; where enabled, choosing it opens its window (each closed at once and named
// here) or runs its command, whose effect is read where it lands (the server's service, a
// client's log-in, the backup's file, the clipboard).

#include "ui/module/tests/FenetreServeurEssai.h"
#include "ui/module/tests/MenusFenetreEssai.h"

#include "server/miseenservice/AdministrationFenetre.h"
#include "server/miseenservice/AdministrationServeur.h"
#include "foundation/options/WinOptions.h"
#include "host/ServiceNTVeltrane.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QMenuBar>

#include <set>
#include <typeinfo>
#include <utility>
#include <vector>
#include <string>
#include <string_view>



TEST_F(FenetreServeurMenus, EveryItemInEveryStateFollowsItsRuleAndOpensItsWindowOrRunsItsCommand) {
    const fs::path unites = Dossier / "unites";
    fs::create_directories(unites);
    setenv("TLX_SYSTEMD_UNIT_DIR", unites.c_str(), 1);
    setenv("TLX_SYSTEMD_CREDSTORE", (Dossier / "credstore").c_str(), 1);
    // The unit names an installed executable: a unit is refused for one that its service could
    // not see, as this test's is when the tree lies under /tmp or /home.
    TServiceControlManager::DefinirExecutableService(u"/opt/tlx/bin/tlxserveur");
    struct TExecutableRetabli {
        ~TExecutableRetabli() { TServiceControlManager::DefinirExecutableService(String()); }
    } executableRetabli;
    auto application = CreerApplication<TApplicationServeurTlx>();
    DeclarerApplicationCourante(application.get());
    application->FOnIdleSupplementaire = {};
    bool parcouru = false, quitte = false;
    // The internal-use menus shown, so that their items are chosen too.
    const bool debug = OptionsVeltrane.debug, debugCalcul = OptionsVeltrane.menu_debug_calcul;
    OptionsVeltrane.debug = OptionsVeltrane.menu_debug_calcul = true;
    PosterApresDemarrage([&] {
        QWidget* fiche = FenetrePrincipale();
        ASSERT_TRUE(fiche);
        const auto item = [fiche](const char* ANom) { return fiche->findChild<QAction*>(QLatin1String(ANom)); };
        const auto actualiser = [this] { Module->ActualiserFenetrePrincipale(); };
        TFermeture fermeture{this, fiche};
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        ASSERT_TRUE(serveur && serveur->EstActif());
        // Every item of the window's menus has its row, and every row its item.
        std::set<std::string> items;
        for (QMenuBar* barre : fiche->findChildren<QMenuBar*>())
            for (QMenu* liste : barre->findChildren<QMenu*>())
                for (QAction* a : liste->actions())
                    if (!a->isSeparator() && !a->objectName().isEmpty() && a->parent() == liste)
                        items.insert(a->objectName().toStdString());
        for (QMenuBar* barre : fiche->findChildren<QMenuBar*>())
            for (QAction* a : barre->actions()) items.insert(a->objectName().toStdString());
        std::set<std::string> lignes;
        for (const TCasMenu& c : cCasMenus) {
            lignes.insert(c.Item);
            EXPECT_TRUE(item(c.Item)) << c.Item;
        }
        for (const std::string& i : items) EXPECT_TRUE(lignes.count(i)) << i << " has a row in the table";

        TTemoinFenetres fermeur(fiche);
        for (const TypeEtatFenetre etat : {EnService, Chargee, SansBase}) {
            if (etat == Chargee) {
                item("CmdActiverServeur")->trigger();
                ASSERT_FALSE(serveur->EstActif());
            }
            if (etat == SansBase) {
                AdministrationFenetreOuverte()->FermerBase();
                actualiser();
                ASSERT_TRUE(fiche->findChild<QWidget*>(QStringLiteral("MenuDebut"))->isVisible());
            }
            for (const TCasMenu& c : cCasMenus) {
                const char attendu = c.Etats[etat];
                if (attendu == ' ') continue;
                SCOPED_TRACE(std::string(c.Item) + " / " + cNomsEtats[etat]);
                actualiser();
                QAction* action = item(c.Item);
                ASSERT_TRUE(action);
                EXPECT_EQ(Montre(action), attendu != '-');
                if (attendu == '-') continue;
                EXPECT_EQ(action->isEnabled(), attendu == 'E');
                if (attendu != 'E' || !*c.Ouvre) {
                    // A list opens its items.
                    if (attendu == 'E' && !*c.Ouvre) {
                        EXPECT_TRUE(action->menu() || action->isSeparator() ||
                                    std::string_view(c.Item) == "TitreImportsExportsFichier" ||
                                    std::string_view(c.Item) == "CmdQuitter");
                    }
                    continue;
                }
                const std::string nom = c.Item;
                if (std::string_view(c.Ouvre) != "*") {
                    action->trigger();
                    essaitcp::Traiter(5);
                    const QString ouvertes = fermeur.Prendre();
                    EXPECT_TRUE(ouvertes.contains(QString::fromUtf8(c.Ouvre))) << ouvertes.toStdString();
                    continue;
                }
                // The commands that run at once, checked where they land.
                if (nom == "CmdActiverServeur") {
                    const bool avant = serveur->EstActif();
                    action->trigger();
                    EXPECT_NE(serveur->EstActif(), avant);
                    EXPECT_EQ(NouveauClient().Connexion != 0, !avant) << "a client is served only in service";
                    Deconnecter();
                    action->trigger();
                    EXPECT_EQ(serveur->EstActif(), avant);
                } else if (nom == "CmdSauvegarderMaintenant") {
                    action->trigger();
                    EXPECT_TRUE(fermeur.Prendre().contains(QStringLiteral("La sauvegarde de la base est faite.")));
                    bool copie = false;
                    for (const auto& f : fs::recursive_directory_iterator(Dossier / "data"))
                        copie |= f.path().filename().string().find("_SAUV") != std::string::npos;
                    EXPECT_TRUE(copie) << "the backup's file";
                } else if (nom == "cmdCaptureEcran") {
                    QApplication::clipboard()->clear();
                    action->trigger();
                    EXPECT_FALSE(QApplication::clipboard()->image().isNull()) << "the window's picture";
                } else if (nom == "CmdVerificationBase") {
                    const bool avant = action->isChecked();
                    action->trigger();
                    fermeur.Prendre();
                    actualiser();
                    EXPECT_NE(action->isChecked(), avant) << "the verifier switched";
                    action->trigger();
                    fermeur.Prendre();
                    actualiser();
                    EXPECT_EQ(action->isChecked(), avant);
                } else if (nom == "CmdEnregistrerLeService" || nom == "CmdDesEnregistrerLeService") {
                    // The unit written into the test's folder, then removed: each says so in a box.
                    const auto unitesEcrites = [&] {
                        int n = 0;
                        for (const auto& e : fs::directory_iterator(unites)) n += e.path().extension() == ".service";
                        return n;
                    };
                    const auto avant = unitesEcrites();
                    action->trigger();
                    EXPECT_FALSE(fermeur.Prendre().isEmpty());
                    EXPECT_EQ(unitesEcrites(), nom == "CmdEnregistrerLeService" ? avant + 1 : avant - 1);
                } else if (nom == "CmdQuitter") {
                    // Last: the window closes and the program's loop ends.
                    quitte = true;
                } else {
                    // Shown in the window or the journal: something opens or is written, nothing asked.
                    action->trigger();
                    essaitcp::Traiter(5);
                    fermeur.Prendre();
                    EXPECT_TRUE(fiche->isVisible());
                }
            }
        }
        parcouru = true;
        if (quitte) {
            item("CmdQuitter")->trigger();
            EXPECT_FALSE(fiche->isVisible()) << "Quitter closes the window";
        }
    });
    application->Executer();
    OublierApplicationCourante();
    unsetenv("TLX_SYSTEMD_CREDSTORE");
    unsetenv("TLX_SYSTEMD_UNIT_DIR");
    OptionsVeltrane.debug = debug;
    OptionsVeltrane.menu_debug_calcul = debugCalcul;
    EXPECT_TRUE(parcouru);
    EXPECT_TRUE(quitte);
}
