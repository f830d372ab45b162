#pragma once
// What every item of the administration window's two menus is in each state of the window (in
// service, its base out of service, no base, piloting another process's server) and what
// choosing it opens; what notes and closes the windows it opens; whether an item shows.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// The three states of the window, in the order the test reaches them.
enum TypeEtatFenetre { EnService, Chargee, SansBase, Pilotage };
const char* const cNomsEtats[] = {"in service", "loaded", "no base", "piloting"};

// What an item is in a state: 'E' visible and enabled, 'D' visible and disabled, '-' hidden;
// ' ' for a state whose menu is not the item's.
struct TCasMenu {
    const char* Item;
    const char* Etats; // in service, loaded, no base, piloting
    // What choosing it opens, as the window's name (its class when it has none) and the texts of
    // a box, one part of them enough; "*" a command checked apart; empty for a list.
    const char* Ouvre;
    // The same while piloting, when it differs.
    const char* OuvrePilotage = nullptr;
};

// clang-format off
const TCasMenu cCasMenus[] = {
    // The lists of one menu: MenuDebut's, then MenuCharge's; the items both hold have one row.
    {"Fichier1",                                "  E ", ""},
    {"STSWEB",                                  "  E ", ""},
    {"Utilitaires2",                            "  E ", ""},
    {"ConstruireUneBaseDepuisPROSEC1",          "  E ", "FicheChoixImportSTS"},
    {"Aide2",                                   "  E ", ""},
    {"cmdTestsAutomatiques",                    "  E ", ""},
    {"cmdTestAffichage",                        "  E ", ""},
    {"CmdTestAffichages",                       "  D ", ""},
    {"cmdTestAffichageStopper",                 "  D ", ""},
    {"FileMenu",                                "EE E", ""},
    {"CmdChargerBase",                          "DEED", "QFileDialog"},
    {"RouvrirUneBase",                          "DEED", ""},
    {"LireuneArchive1",                         "DEED", "QFileDialog"},
    {"NouvelleBase",                            "DEED", ""},
    {"CmdApartirdeSTS",                         "DEED", "FicheChoixImportSTS"},
    {"CmdNouvelleBaseApartirduneanciennebase",  "EEEE", "QFileDialog", "Cette commande porte sur une base"},
    {"CmdNouvelleBaseVide",                     "EEEE", "FicheParametresGrille"},
    {"CmdEnregistrer",                          "DD D", ""},
    {"CmdEnregistrerSous",                      "DE D", "QFileDialog"},
    {"Enregistrerunearchive1",                  "DEED", "QFileDialog"},
    {"CmdEnregistrerLeService",                 "EE E", "*"},
    {"CmdDesEnregistrerLeService",              "EE D", "*"},
    {"CmdDesenregistrerLesServicesTlx1",        "DDDD", ""},
    {"TitreImportsExportsFichier",              "EE E", ""},
    {"GEP",                                     "EE E", ""},
    {"CmdCreerDepuisPROSEC",                    "DE D", "FicheChoixImportSTS"},
    {"CmdImporterDonneesPROSEC",                "DE D", "QFileDialog"},
    {"CmdExporterVersPROSEC",                   "DE D", "L'utilisation de cette commande n'est possible qu'après avoir importé les données de PROECO"},
    {"STSTitre",                                "EE E", ""},
    {"STSWEBConstruireBase",                    "DEED", "FicheChoixImportSTS"},
    {"STSWEBEtablirCorrespondances",            "DE D", "QFileDialog"},
    {"STSWEBImporter2Base",                     "-- -", ""},
    {"CmdRecupererProfSTS",                     "-- -", ""},
    {"ExporteraveclassistantSTSWEB",            "-- -", ""},
    {"ExportersanslassistantSTSWEB",            "-- -", ""},
    {"STSWEBVisualiserXML",                     "----", ""},
    {"SCONETTitre",                             "EE E", ""},
    {"CmdRecupererElevesSCONET",                "DE D", "FicheImportSconet"},
    {"VARENTATitre",                            "EE E", ""},
    {"CmdPreparerBasePourVarenta",              "EE E", "FicheExportation", "Cette commande porte sur une base"},
    {"CmdConfigExportAutoVarenta",              "EE E", "FicheExportationAutoVarenta", "Cette commande porte sur une base"},
    {"CmdPreparerBasePourVarentaAv5",           "-- -", ""},
    {"VARENTAHEBERGE",                          "EE E", ""},
    {"CmdPreparerBasePourVarentaH",             "EE E", "FicheExportation", "Cette commande porte sur une base"},
    {"CmdConfigExportAutoVarentaH",             "EE E", "FicheExportationAutoVarenta", "Cette commande porte sur une base"},
    {"SOCLEENTTitre",                           "EE E", ""},
    {"CmdExporterVersSocleENT",                 "EE E", "FicheExportation", "Cette commande porte sur une base"},
    {"CmdConfigExportAutoSocleENT",             "EE E", "FicheExportationAutoVarenta", "Cette commande porte sur une base"},
    {"ImportExport1",                           "EE E", ""},
    {"CmdImporterASCII",                        "DE D", "DialogueImportTexte"},
    {"CmdExporterVersCLOEE",                    "DE D", "QFileDialog"},
    {"CmdExporterAutoICAL",                     "EE E", "FicheExportIcalAuto", "Cette commande porte sur une base"},
    {"Utilitaires1",                            "EE E", ""},
    {"CmdModifierMotDePasse",                   "EEEE", "FicheMotDePasse", "serveur piloté"},
    {"CmdRecupererUtilisateursCharge",          "DEED", "DialogueRecupererUtilisateurs"},
    {"CmdRechercherBase",                       "EEEE", "RechercheFichiers"},
    {"CmdConvertirunebase",                     "DEED", "DialogueConversionBase"},
    {"CmdFusionnerAvec",                        "DE D", "DialogueFusionBase"},
    {"CmdSauvegarderMaintenant",                "EE E", "*"},
    {"CmdArchiverMaintenant",                   "EE E", "L'archive de la base est faite.", "Cette commande porte sur une base"},
    {"CmdRestaurerSauvegarde",                  "ED E", "FicheRestaurationBase"},
    {"CmdActiverServeur",                       "EE E", "*"},
    {"CmdAdminUserAppliCharge",                 "EEEE", "FicheBaseUtilisateur", "La base des utilisateurs du serveur n\'est pas ouverte."},
    {"CmdListeDesConnectes",                    "ED E", "FicheModaleUtilisateursConnectes"},
    {"CmdModifierparametresSauvegardearchivage","EE E", "BoiteParametresSauvegarde", "Cette commande porte sur une base"},
    {"CmdQuitter",                              "EEEE", "*"},
    {"Assistance2",                             "EEEE", ""},
    {"EnvoiBaseAssistance2",                    "DEED", "FicheParametresInternet"},
    {"cmdCaptureEcran",                         "EEEE", "*"},
    {"CmdTelechargerUneMiseAjour",              "----", ""},
    {"CmdActivationMiseAJourAuto",              "----", ""},
    {"CmdParametresConnexion",                  "DEED", "FicheParametresInternet"},
    {"CmdGererProfilsMessagerie",               "DEED", "FicheGestionProfilsMessagerie"},
    {"CmdConfigurationAdminWindowsC",           "EEEE", "FicheConfigAdminWindows"},
    {"cmdGuidePratiqueCharge",                  "EEEE", "Guide pratique"},
    {"Aide1",                                   "EE E", ""},
    {"Apropos1",                                "EEEE", "AboutBox"},
    {"CmdAProposDeLaBase",                      "EE E", "AboutBox"},
    {"cmdTestsAutomatiquesCh",                  "EE E", ""},
    {"CmdVersionLueBase",                       "EE E", "Version LUE de la base", "Cette commande porte sur une base"},
    {"CmdVerificationBase",                     "EE E", "*"},
    {"CmdVerifierBaseManuellement",             "EE E", "*"},
    {"CmdCorrigerbase",                         "EE E", "*"},
    {"CmdParcourirBase",                        "-- -", ""},
    {"CmdOptionDebug2",                         "EEEE", "FicheParametrageVeltrane"},
    {"CmdVoirJournal",                          "EEEE", "*"},
    {"DebugMenu",                               "EE E", ""},
    {"CmdDbgCalculTraces",                      "EE E", "*"},
    {"CmdDbgCalculOuvrirCopie",                 "EEEE", "QFileDialog"},
};
// clang-format on

// Every window that shows over the main one, modal or not (the wait screen aside), noted by its
// name (its class when it has none) and the texts of its labels, then closed.
class TTemoinFenetres : public QObject {
public:
    explicit TTemoinFenetres(QWidget* APrincipale) : FPrincipale(APrincipale) {
        qApp->installEventFilter(this);
        FTimer.setInterval(2);
        connect(&FTimer, &QTimer::timeout, this, [this] { Fermer(); });
        FTimer.start();
    }
    ~TTemoinFenetres() override { qApp->removeEventFilter(this); }
    // The windows noted since the last call.
    QString Prendre() {
        Fermer();
        return std::exchange(FNoms, {}).join(QLatin1Char('|'));
    }

private:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
        if (AEvenement->type() != QEvent::Show || !AObjet->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(AObjet);
        if (!w->isWindow() || w == FPrincipale || std::string_view(typeid(*w).name()).find("TFichePatience") != std::string_view::npos ||
            qobject_cast<QMenu*>(w))
            return false;
        QString nom = w->objectName().isEmpty() ? QString::fromLatin1(typeid(*w).name()) : w->objectName();
        for (QLabel* l : w->findChildren<QLabel*>())
            if (!l->text().isEmpty()) nom += QLatin1Char(':') + l->text();
        FNoms << nom;
        FOuvertes.push_back(w);
        return false;
    }
    void Fermer() {
        for (const QPointer<QWidget>& w : std::exchange(FOuvertes, {})) {
            if (!w || !w->isVisible()) continue;
            if (auto* dialogue = qobject_cast<QDialog*>(w.data()))
                dialogue->reject();
            else
                w->close();
            if (w && w->isVisible()) FOuvertes.push_back(w);
        }
    }
    QWidget* FPrincipale;
    QStringList FNoms;
    std::vector<QPointer<QWidget>> FOuvertes;
    QTimer FTimer;
};

// Shown on the screen as the administrator sees it: the item and every list above it.
bool Montre(QAction* AItem) {
    if (!AItem->isVisible()) return false;
    for (QObject* o : AItem->associatedObjects())
        if (auto* liste = qobject_cast<QMenu*>(o); liste && liste->menuAction() != AItem)
            if (QAction* parent = liste->menuAction(); parent && parent != AItem && !parent->isVisible()) return false;
    return true;
}

} // namespace
