// The exchange windows' galleries: "c95" the national pupil import (the file choice with its
// selection made, the wait screen while the files are read, the class correspondence window and
// its class selection), "c94" the staff-and-services exchange (the second establishment's entry
// form and its kinds' selection, the wait screen of its import, the choice of the data to import, the construction report, the certificate view, the document viewer's choice),
// "c96" the export wizard's pages. Each runs a real import on a school base made in the
// program, the windows answered as a user does. Its own program, since these windows stand on the
// imports and the server's objects that the window module does not hold.
//
//   tlx_galerie_echanges c94|c95|c96 <folder> [font]

#include "ui/galerie/Galerie.h"
#include "ui/formes/TraductionsQt.h"
#include "ui/echanges/galerie/BasesGalerie.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "host/Patience.h"
#include "ui/bureau/FicheSelection.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqSkinMemo.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/controls/VqbsSkinShellCtrls.h"
#include "ui/echanges/FenetresImportSconet.h"
#include "ui/echanges/FicSaisieEtablissement.h"
#include "ui/echanges/FicSTSWEBAssistantExport.h"
#include "ui/echanges/FicheCertificatSynchro.h"
#include "ui/echanges/FicheChoixImportSTS.h"
#include "ui/echanges/FicheVisionneurSTS.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "exchange/echangenational/CertificatSynchro.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "foundation/rtl/DateTime.h"
#include "ui/echanges/FicheCorrespondanceClasse.h"
#include "ui/echanges/FicheImportSconet.h"
#include "ui/echanges/PatienceImport.h"
#include "ui/formes/GestionMessageSimpleSkin.h"
#include "ui/formes/VqBoiteDeDialogue.h"
#include "ui/formes/VqEcranPatience.h"
#include "ui/shell/FenetresAttente.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <cstring>
#include <functional>
#include <map>
#include <set>

namespace {

bool g_ok = true;
QString g_dossier;

void Ecrire(QWidget& AFenetre, const char* ANom) {
    g_ok &= EcrireFenetreGalerie(AFenetre, g_dossier, ANom);
}

// The gauge drawn at the screen's value (its refreshes are spaced out while an import runs).
void RafraichirJauge(TFichePatience* AFiche) {
    const int intervalle = AFiche->IntervalleRafraichissement;
    AFiche->IntervalleRafraichissement = 1;
    QTest::qWait(5);
    AFiche->SetProgression(AFiche->Progression());
    AFiche->IntervalleRafraichissement = intervalle;
}

void Cliquer(QWidget* AControle) {
    QWidget* fenetre = AControle->window();
    fenetre->activateWindow();
    QApplication::setActiveWindow(fenetre);
    QTest::mouseClick(AControle, Qt::LeftButton);
}

// Window mode as the program starts it: the skins, the message boxes, the wait windows.
struct TModeFenetres {
    TModeFenetres() {
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, Gestion.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
        InstallerProcedurePatience(&PatienterSkinne);
        InstallerCreationPatience(&CreerPatience);
    }
    ~TModeFenetres() {
        InstallerCreationPatience(nullptr);
        InstallerProcedurePatience(nullptr);
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    }
    ComPtr<TGestionSkinOutils> Gestion = TGestionSkin::Creer<TGestionSkinOutils>();
    ComPtr<IGestionMessageSimple> Boites{new TGestionMessageSimpleSkin(true)};
    ComPtr<TPileGestionMessageSimple> Pile{new TPileGestionMessageSimple(Boites.get())};
};

// The user: the boxes answered yes when they ask, else closed; the forms by their name.
class TUtilisateur : public QObject {
public:
    TUtilisateur() { qApp->installEventFilter(this); }
    ~TUtilisateur() override { qApp->removeEventFilter(this); }
    std::multimap<QString, std::function<void(QWidget*)>> Actions;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() != QEvent::Show) return QObject::eventFilter(AObjet, AEvent);
        if (auto* boite = dynamic_cast<TVqCustomBoiteDeDialogue*>(AObjet); boite && boite->isWindow()) {
            QPointer<TVqCustomBoiteDeDialogue> garde = boite;
            QTimer::singleShot(0, boite, [garde] {
                if (!garde || !garde->isVisible()) return;
                if (QWidget* oui = garde->Bouton(VqBYes)) Cliquer(oui);
                else QTest::keyClick(garde, Qt::Key_Escape);
            });
        } else if (auto* fiche = dynamic_cast<TVqSkinFormArrondie*>(AObjet);
                   fiche && fiche->isWindow() && (dynamic_cast<TFicheModaleEchange*>(fiche) ||
                                                  fiche->objectName() == QLatin1String("FicheSelection"))) {
            std::function<void(QWidget*)> action = [](QWidget* AFiche) { QTest::keyClick(AFiche, Qt::Key_Escape); };
            const auto it = Actions.find(fiche->objectName());
            if (it != Actions.end()) {
                action = it->second;
                Actions.erase(it);
            }
            QPointer<TVqSkinFormArrondie> garde = fiche;
            QTimer::singleShot(0, fiche, [garde, action] {
                if (!garde || !garde->isVisible()) return;
                garde->activateWindow();
                QApplication::setActiveWindow(garde);
                action(garde);
            });
        }
        return QObject::eventFilter(AObjet, AEvent);
    }
};

void Editer(QTableWidget* AListe, int ALigne) {
    QApplication::setActiveWindow(AListe->window());
    AListe->setFocus();
    AListe->setCurrentCell(ALigne, TFicheCorrespondanceClasse::ColNomTlx);
    QTest::keyClick(AListe, Qt::Key_Return);
}

void RendreC95() {
    TModeFenetres mode;
    TUtilisateur utilisateur;
    const std::unique_ptr<TBaseGalerie> base = CreerBaseEleves();
    TFenetresImportSconet fenetres;
    fenetres.OptionTraces = true;
    bool patienceRendue = false;
    fenetres.Patience().OnActualise = [&](TFichePatience* AFiche) {
        if (patienceRendue || !AFiche->isVisible()) return;
        if (AFiche->Texte().startsWith(QStringLiteral("Lecture du fichier ElevesSansAdresses")) &&
            AFiche->Progression() * 2 >= AFiche->ProgressionMax) {
            patienceRendue = true;
            RafraichirJauge(AFiche);
            Ecrire(*AFiche, "patience-import-eleves");
        }
    };
    utilisateur.Actions.emplace(QStringLiteral("FicheImportSconet"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheImportSconet*>(AFiche);
        fiche->OuvrirDossier(QString::fromStdString(base->Chemin));
        TVqbsSkinFileListView* liste = fiche->Liste();
        QElapsedTimer attente;
        attente.start();
        while (liste->Elements().size() < 8 && attente.elapsed() < 10000) QTest::qWait(20);
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_A, Qt::ControlModifier);
        Cliquer(fiche->BoutonValiderSelection());
        Cliquer(fiche->Option(4));
        Cliquer(fiche->findChild<QWidget*>(QStringLiteral("CBAvecTraces")));
        Ecrire(*fiche, "choix-fichiers-eleves");
        Cliquer(fiche->BoutonConstruire());
    });
    utilisateur.Actions.emplace(QStringLiteral("FicheCorrespondanceClasse"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheCorrespondanceClasse*>(AFiche);
        Ecrire(*fiche, "correspondance-classes-avant");
        utilisateur.Actions.emplace(QStringLiteral("FicheSelection"), [&](QWidget* ASelection) {
            auto* selection = static_cast<TFicheSelection*>(ASelection);
            QTableWidget* classes = selection->ListeSelection();
            classes->selectRow(0);
            Cliquer(selection->RadioButtonNomGEP());
            Ecrire(*selection, "selection-classe-tlx");
            Cliquer(selection->BoutonValider());
        });
        Editer(fiche->Liste(), 0);
        utilisateur.Actions.emplace(QStringLiteral("FicheSelection"), [&](QWidget* ASelection) {
            auto* selection = static_cast<TFicheSelection*>(ASelection);
            Cliquer(selection->RadioButtonCreer());
            Cliquer(selection->BoutonValider());
        });
        Editer(fiche->Liste(), 1);
        Ecrire(*fiche, "correspondance-classes");
        Cliquer(fiche->BoutonValider());
    });
    // With the journal, the wait screen stays at the end, the outcome in its trace, until its
    // button closes it.
    bool finRendue = false;
    QTimer fin;
    QObject::connect(&fin, &QTimer::timeout, [&] {
        TFichePatience* f = fenetres.Patience().Fiche();
        if (finRendue || !f || !f->isVisible() ||
            !f->Memo1()->toPlainText().contains(QStringLiteral("Fin de traitement")))
            return;
        finRendue = true;
        Ecrire(*f, "patience-import-eleves-fin");
        Cliquer(f->BtnInterrompre());
    });
    fin.start(20);
    base->EnService([&] { fenetres.Importer(base->Base()); });
    if (!patienceRendue) {
        std::fprintf(stderr, "galerie : l'écran d'attente de l'import n'a pas été vu\n");
        g_ok = false;
    }
}

void RendreC94(const std::string& ASchemas) {
    TModeFenetres mode;
    TUtilisateur utilisateur;
    const std::unique_ptr<TBaseGalerie> base = CreerBaseSTS(ASchemas);
    TDialoguesSTSFenetres dialogues;
    dialogues.Fichier = FromUtf8(base->Chemin);
    bool patienceRendue = false;
    dialogues.Patience().OnActualise = [&](TFichePatience* AFiche) {
        if (patienceRendue || !AFiche->isVisible() || AFiche->Progression() * 2 < AFiche->ProgressionMax) return;
        patienceRendue = true;
        RafraichirJauge(AFiche);
        Ecrire(*AFiche, "patience-import-sts");
    };
    utilisateur.Actions.emplace(QStringLiteral("FicheSaisieEtablissement"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheSaisieEtablissement*>(AFiche);
        Cliquer(fiche->EditNumero());
        QTest::keyClicks(fiche->EditNumero(), QStringLiteral("0750003C"));
        // The kind chosen in the selection window of the "..." button.
        utilisateur.Actions.emplace(QStringLiteral("FicheSelection"), [&](QWidget* ASelection) {
            auto* selection = static_cast<TFicheSelection*>(ASelection);
            QTableWidget* genres = selection->ListeSelection();
            for (int l = 0; l < genres->rowCount(); ++l)
                if (genres->item(l, 0)->text() == QStringLiteral("LYCEE"))
                    genres->selectRow(l);
            Ecrire(*selection, "selection-types-etablissement");
            Cliquer(selection->BoutonValider());
        });
        Cliquer(fiche->BtnTypeEtablissement());
        Ecrire(*fiche, "saisie-deuxieme-etablissement");
        Cliquer(fiche->BtnValider());
    });
    utilisateur.Actions.emplace(QStringLiteral("FicheChoixImportSTS"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheChoixImportSTS*>(AFiche);
        Ecrire(*fiche, "choix-donnees-import-sts");
        Cliquer(fiche->BtnOK());
    });
    utilisateur.Actions.emplace(QStringLiteral("FicheRapportSTSWEB"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheRapportSTSWEB*>(AFiche);
        Ecrire(*fiche, "rapport-construction-sts");
        Cliquer(fiche->BtnFermer());
    });
    base->EnService([&] { dialogues.Importer(base->Base(), IE_STSWEB, TG_ImporterBaseGEPSupplementaire); });
    if (!patienceRendue) {
        std::fprintf(stderr, "galerie : l'écran d'attente de l'import n'a pas été vu\n");
        g_ok = false;
    }
    // The form of the main establishment, as the controller opens it before an import.
    TFicheSaisieEtablissement principal;
    principal.Preparer(base->Base(), 1);
    principal.show();
    Ecrire(principal, "saisie-premier-etablissement");
    // The view of an establishment's certificate for the academy synchronisation.
    echange_national::TCertificatSynchro certificat;
    certificat.Sujet = u"FR, Ministere Education Nationale (MENESR), ac-paris, VELTRANE.TLX.0750001A";
    certificat.Emetteur = u"FR, Ministere Education Nationale (MENESR), AC Etablissements";
    certificat.DebutValidite = Now() - 30;
    certificat.FinValidite = Now() + 335;
    certificat.AuthentificationClient = true;
    TFicheCertificatSynchro vue;
    vue.Afficher(certificat, u"0750001A");
    vue.show();
    Ecrire(vue, "certificat-synchronisation");
    // The choice of a document to view: an export document with its associated import document.
    const std::filesystem::path exportation = std::filesystem::temp_directory_path() /
                                              ("tlx_galerie_export_" + std::to_string(getpid()) + ".xml");
    std::ofstream(exportation) << "<TLX_STS><PARAMETRES/></TLX_STS>";
    TFicheVisionneurSTSWeb visionneur;
    visionneur.show();
    visionneur.EditPath()->setText(QString::fromStdString(exportation.string()));
    visionneur.CheckBoxAssocier()->SetChecked(true);
    visionneur.EditPathAssocier()->setText(QString::fromStdString(base->Chemin));
    Ecrire(visionneur, "visionneur-sts");
    std::filesystem::remove(exportation);
}

// The export wizard's pages, each where a base stops it: the clean base's welcome, services, file
// and writing pages, each check's page on a base with its fault, the group correction list and the
// sending page (an academy server that cannot be reached).
void RendreC96(const std::string& ASchemas) {
    TModeFenetres mode;
    TUtilisateur utilisateur;
    std::set<std::string> rendues;
    const struct {
        const char* Cas;
        std::set<std::string> Passantes;
        bool Envoi;
    } cas[] = {{"propre", {"PA_Accueil", "PA_ControleServices", "PA_ChoixFichier"}, false},
               {"annee", {}, false},
               {"date", {"PA_Accueil"}, false},
               {"cours", {"PA_Accueil"}, false},
               {"matiere", {"PA_Accueil"}, false},
               {"ahe", {"PA_Accueil"}, false},
               {"mef", {"PA_Accueil"}, false},
               {"groupe", {"PA_Accueil"}, false},
               {"contrat", {"PA_Accueil"}, false},
               {"propre", {"PA_Accueil"}, true}};
    for (const auto& c : cas) {
        const std::unique_ptr<TBaseGalerie> base = CreerBaseSTS(ASchemas);
        const uint32_t etablissement = PreparerExportSTS(*base, c.Cas);
        const std::string dossier = std::filesystem::path(base->Chemin).parent_path().string();
        utilisateur.Actions.emplace(QStringLiteral("FicheSTSWEBAssistantExport"), [&](QWidget* AFiche) {
            auto* fiche = static_cast<TFicheSTSWEBAssistantExport*>(AFiche);
            const auto rendre = [&] {
                QWidget* page = fiche->PageCourante();
                if (!page) return std::string();
                const std::string nom = page->objectName().toStdString();
                if (rendues.insert(nom).second) {
                    QApplication::processEvents();
                    Ecrire(*fiche, ("assistant-" + nom).c_str());
                }
                return nom;
            };
            for (int tour = 0; tour < 20 && fiche->isVisible(); ++tour) {
                const std::string nom = rendre();
                if (nom == "PA_CtrlGroupe") {
                    Cliquer(fiche->BtnCtrlGroupeShow());
                    rendre();
                }
                if (nom == "PA_EnvoieDonnees") {
                    Cliquer(fiche->BtnAfficherEtatsEnvoi());
                    QApplication::processEvents();
                    Ecrire(*fiche, "assistant-PA_EnvoieDonnees-details");
                }
                if (c.Passantes.count(nom) && fiche->BtnSuivant()->isVisible()) {
                    Cliquer(fiche->BtnSuivant());
                } else {
                    Cliquer(fiche->BtnFermer());
                    break;
                }
            }
        });
        base->EnService([&] {
            AssistantExportSTS(base->Base(), etablissement, c.Envoi, FromUtf8(dossier), c.Envoi ? u"https://127.0.0.1:9" : String());
        });
    }
    for (const char* page : {"PA_Accueil", "PA_CtrlMEF", "PA_AnneeRNE", "PA_CtrlCours", "PA_CtrlDate", "PA_CtrlConformite",
                             "PA_CtrlARE", "PA_CtrlGroupe", "PA_CorrectionGroupe", "PA_CtrlContratGroupe",
                             "PA_ControleServices", "PA_ChoixFichier", "PA_EcritureFichier", "PA_EnvoieDonnees"})
        if (!rendues.count(page)) {
            std::fprintf(stderr, "galerie : la page %s de l'assistant n'a pas été vue\n", page);
            g_ok = false;
        }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "c94") != 0 && std::strcmp(argv[1], "c95") != 0 &&
                     std::strcmp(argv[1], "c96") != 0)) {
        std::fprintf(stderr, "usage : %s c94|c95|c96 <dossier> [police]\n", argv[0]);
        return 2;
    }
    // The file choice is wider than the offscreen platform's 800 pixels: a screen of a common size.
    std::string configuration;
    if (const char* plateforme = std::getenv("QT_QPA_PLATFORM"); plateforme && std::strcmp(plateforme, "offscreen") == 0) {
        configuration = (std::filesystem::temp_directory_path() / ("tlx_galerie_echanges_" + std::to_string(getpid()) +
                                                                    ".json"))
                            .string();
        std::ofstream(configuration) << R"({"screens": [{"name": "Galerie", "x": 0, "y": 0, "width": 1280, )"
                                        R"("height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + configuration).c_str(), 1);
    }
    QApplication application(argc, argv);
    InstallerTraductionsQt();
    if (!configuration.empty()) std::filesystem::remove(configuration);
    if (argc > 3) PoliceGalerie(QString::fromUtf8(argv[3]));
    g_dossier = QString::fromUtf8(argv[2]);
    QDir().mkpath(g_dossier);
    try {
        if (std::strcmp(argv[1], "c95") == 0) RendreC95();
        else if (std::strcmp(argv[1], "c96") == 0) RendreC96(TLX_SCHEMAS_STS);
        else RendreC94(TLX_SCHEMAS_STS);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "galerie : %s\n", e.what());
        g_ok = false;
    }
    TSingletonDictionnaireExtensions::ViderExtensions();
    return g_ok ? 0 : 1;
}
