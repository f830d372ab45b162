// The export dialog's side of the manual export tests: apart from the server's side, whose
// network headers and the controls' share names.

#include "ui/echanges/tests/serveur/PiloteExportationEssai.h"

#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "host/Patience.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqEditHeure.h"
#include "ui/controls/VqRadioButton.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "ui/controls/VqSkinEditeurDomaine.h"
#include "ui/echanges/ChoixHeure.h"
#include "ui/echanges/FicheExportCloeeActualise.h"
#include "ui/echanges/FicheExportation.h"
#include "ui/echanges/FicheExportationAutoVarenta.h"
#include "ui/formes/VqEcranPatience.h"
#include "ui/principale/DialogueFichiers.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "ui/shell/FenetresAttente.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TDeroulementExportation* g_deroulement = nullptr;
bool g_oui = true;

int32_t NoterMessage(const String& AMessage, const String& ATitre, TypeGenreMessageSimple) {
    g_deroulement->Messages.push_back(ATitre + u": " + AMessage);
    return g_oui ? cReponseMessageSimpleOui : cReponseMessageSimpleOui + 1;
}

// The window layer's wait window, noted as the export drives it.
class TPatienceNotee : public TVqSkinPatience {
public:
    explicit TPatienceNotee(const String& AMessage) : TVqSkinPatience(QString::fromStdU16String(AMessage), 0) {
        g_deroulement->Patiences.push_back(AMessage);
    }
    void Demarrer() override {
        TVqSkinPatience::Demarrer();
        g_deroulement->PatienceVisible = Fiche() && Fiche()->isVisible();
    }
    void SetTitre(const String& ATitre) override {
        TVqSkinPatience::SetTitre(ATitre);
        g_deroulement->Patiences.push_back(ATitre);
    }
};
ComPtr<IProgression> CreerPatienceNotee(const String& AMessage) {
    return ComPtr<IProgression>(new TPatienceNotee(AMessage));
}

// The actions of the run under way; a retry left over once it ended does nothing.
TActionsExportation g_actions;

QFileDialog* DialogueOuvert() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<QFileDialog*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// The save dialog: noted, then given the file (or cancelled without one).
void PiloterDialogue(QFileDialog* ADialogue) {
    TDeroulementExportation& d = *g_deroulement;
    d.DialogueFichierVu = true;
    d.DialogueFichier = (ADialogue->windowTitle() + QStringLiteral(" | ") + ADialogue->labelText(QFileDialog::Accept) +
                         QStringLiteral(" | ") + ADialogue->nameFilters().join(QLatin1Char(';')) + QStringLiteral(" | ") +
                         (ADialogue->selectedFiles().isEmpty() ? QString() : ADialogue->selectedFiles().constFirst()))
                            .toStdU16String();
    if (g_actions.Fichier.empty()) {
        static_cast<QDialog*>(ADialogue)->reject();
        return;
    }
    ADialogue->selectFile(QString::fromStdU16String(g_actions.Fichier));
    static_cast<QDialog*>(ADialogue)->accept();
}

TFicheExportation* FicheOuverte() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheExportation*>(w); f && f->isVisible()) return f;
    return nullptr;
}

void Piloter(int AEssais) {
    if (!g_deroulement) return;
    const TActionsExportation& AActions = g_actions;
    TFicheExportation* fiche = FicheOuverte();
    if (QFileDialog* dialogue = DialogueOuvert(); dialogue && !fiche) {
        PiloterDialogue(dialogue);
        return;
    }
    if (!fiche) {
        if (AEssais > 0) QTimer::singleShot(10, [AEssais] { Piloter(AEssais - 1); });
        return;
    }
    TDeroulementExportation& d = *g_deroulement;
    d.FicheVue = true;
    QApplication::setActiveWindow(fiche);
    d.Titre = fiche->Titre().toStdU16String();
    d.Cible = fiche->EditText().toStdU16String();
    d.Statuts = fiche->LabelMessage->text().toStdU16String();
    d.Socle = fiche->PanelSocleENT->isVisibleTo(fiche) ? fiche->ComboBoxSocleENT->currentText().toStdU16String() : String();
    d.ExporterActif = fiche->BtnExporter->isEnabled();
    {
        const QLabel* images[] = {fiche->Imageservice, fiche->ImageTLX, fiche->ImageQueService, fiche->ImagePasExporter};
        const QFontMetrics mesure(fiche->LabelMessage->font());
        const int blancs = mesure.horizontalAdvance(QStringLiteral("       "));
        const int hautTexte = (fiche->LabelMessage->height() - 4 * mesure.lineSpacing()) / 2;
        d.ImagesSurLeursLignes = d.ImagesDistinctes = true;
        for (int i = 0; i < 4; ++i) {
            const QRect r = images[i]->geometry();
            d.Images.push_back((QString::number(r.width()) + QStringLiteral("x") + QString::number(r.height())).toStdU16String());
            const int ligne = hautTexte + i * mesure.lineSpacing();
            d.ImagesSurLeursLignes = d.ImagesSurLeursLignes && r.right() < blancs && r.center().y() >= ligne &&
                                     r.center().y() < ligne + mesure.lineSpacing() && images[i]->isVisibleTo(fiche);
            for (int j = 0; j < i; ++j)
                d.ImagesDistinctes = d.ImagesDistinctes && images[i]->pixmap().toImage() != images[j]->pixmap().toImage();
        }
    }
    if (AActions.Charlemagne) {
        for (int i = 1; i < fiche->ComboBoxPeriode->count(); ++i)
            d.Periodes.push_back(fiche->ComboBoxPeriode->itemText(i).toStdU16String());
        fiche->ComboBoxPeriode->setCurrentIndex(AActions.Periode);
    }
    for (const String& cible : AActions.Cibles) {
        fiche->EditPath->clear();
        QTest::keyClicks(fiche->EditPath, QString::fromStdU16String(cible));
        QTest::mouseClick(fiche->BtnExporter, Qt::LeftButton);
        if (!fiche->isVisible()) return;
    }
    QTest::mouseClick(fiche->BtnAnnuler, Qt::LeftButton);
}

} // namespace

TDeroulementExportation ExporterDepuisFiche(TBaseXiBrv* ABase, const TActionsExportation& AActions) {
    TDeroulementExportation deroulement;
    g_deroulement = &deroulement;
    g_oui = AActions.Oui;
    ComPtr<IGestionMessageSimple> notes(new TGestionMessageSimpleCallback(NoterMessage, false, nullptr));
    ComPtr<TPileGestionMessageSimple> pile(new TPileGestionMessageSimple(notes.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    InstallerCreationPatience(&CreerPatienceNotee);
    g_actions = AActions;
    QTimer::singleShot(0, [] { Piloter(100); });
    deroulement.Resultat = AActions.Charlemagne ? ExecuterExportationCharlemagne(ABase)
                                                : ExecuterExportation(ABase, AActions.Etablissement,
                                                                      AActions.VersSocleENT, AActions.VersHeberge);
    InstallerCreationPatience(nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    g_deroulement = nullptr;
    return deroulement;
}

TReglageExportAuto ReglerExportAuto(TBaseXiBrv* ABase, const String& ADossierRefuse, const String& ADossierAbsent,
                                    const String& ADossier) {
    TReglageExportAuto reglage;
    TDeroulementExportation notes;
    g_deroulement = &notes;
    ComPtr<IGestionMessageSimple> boites(new TGestionMessageSimpleCallback(NoterMessage, false, nullptr));
    ComPtr<TPileGestionMessageSimple> pile(new TPileGestionMessageSimple(boites.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    {
        TFicheExportationAutoVarenta fiche(ABase, MEAV_Varenta, GP_Serveur);
        fiche.show();
        QApplication::setActiveWindow(&fiche);
        reglage.PeriodeAffichee = fiche.CBPeriode->currentText().toStdU16String();
        EXPECT_FALSE(fiche.RBChaqueFermeture->isVisible()) << "a server runs by the clock";
        EXPECT_TRUE(fiche.RBHeureFixe->isVisible());
        auto& ligne = fiche.Etablissements().at(TFicheExportationAutoVarenta::cCleEtabUnique);
        EXPECT_FALSE(ligne.Edit->isEnabled()) << "the automation is off";
        QTest::mouseClick(fiche.CBActiver, Qt::LeftButton);
        EXPECT_TRUE(ligne.Edit->isEnabled());
        EXPECT_FALSE(fiche.BtnValider->isEnabled()) << "no condition ticked";
        QTest::mouseClick(fiche.CBModifTLX, Qt::LeftButton);
        EXPECT_TRUE(fiche.BtnValider->isEnabled());
        QTest::mouseClick(fiche.RBToutesLes, Qt::LeftButton);
        EXPECT_TRUE(fiche.CBPeriode->isEnabled());
        EXPECT_FALSE(fiche.EditHeure->isEnabled());
        fiche.CBPeriode->setCurrentIndex(3);
        ligne.Edit->clear();
        QTest::keyClicks(ligne.Edit, QString::fromStdU16String(ADossierAbsent));
        reglage.AvisDossierAbsent = ligne.Edit->toolTip().toStdU16String();
        ligne.Edit->clear();
        QTest::keyClicks(ligne.Edit, QString::fromStdU16String(ADossierRefuse));
        QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
        EXPECT_TRUE(fiche.isVisible()) << "a refused folder keeps the form open";
        ligne.Edit->clear();
        QTest::keyClicks(ligne.Edit, QString::fromStdU16String(ADossier));
        EXPECT_TRUE(ligne.Edit->toolTip().isEmpty()) << ligne.Edit->toolTip().toStdString();
        QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
        reglage.Valide = fiche.ModalResult() == cResultatOK;
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    g_deroulement = nullptr;
    reglage.Messages = notes.Messages;
    return reglage;
}

THeureExportAuto ReglerExportAutoAHeureFixe(TBaseXiBrv* ABase, uint32_t AMinutes, const String& ADossier) {
    THeureExportAuto reglage;
    TFicheExportationAutoVarenta fiche(ABase, MEAV_Varenta, GP_Serveur);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    QTest::mouseClick(fiche.CBActiver, Qt::LeftButton);
    QTest::mouseClick(fiche.CBModifTLX, Qt::LeftButton);
    QTest::mouseClick(fiche.RBHeureFixe, Qt::LeftButton);
    EXPECT_TRUE(fiche.BtnChoixHeure->isEnabled());
    // The picker shows once the click's handler runs: looked for until then.
    std::function<void(int)> choisir = [&](int AEssais) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* choix = dynamic_cast<TFicheChoixHeure*>(w); choix && choix->isVisible()) {
                reglage.HeureProposee = choix->EditHeure->time().toString(QStringLiteral("HH:mm")).toStdU16String();
                choix->EditHeure->setTime(QTime(int(AMinutes / 60), int(AMinutes % 60)));
                choix->BtnValider->click();
                return;
            }
        // Posted again rather than timed: the button's press already runs the events once.
        if (AEssais > 0)
            QMetaObject::invokeMethod(
                qApp, [&choisir, AEssais] { choisir(AEssais - 1); }, Qt::QueuedConnection);
        else
            ADD_FAILURE() << "no time picker";
    };
    QMetaObject::invokeMethod(
        qApp, [&choisir] { choisir(100000); }, Qt::QueuedConnection);
    QTest::mouseClick(fiche.BtnChoixHeure, Qt::LeftButton);
    reglage.HeureAffichee = fiche.EditHeure->text().toStdU16String();
    auto& ligne = fiche.Etablissements().at(TFicheExportationAutoVarenta::cCleEtabUnique);
    ligne.Edit->clear();
    QTest::keyClicks(ligne.Edit, QString::fromStdU16String(ADossier));
    QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
    reglage.Valide = fiche.ModalResult() == cResultatOK;
    return reglage;
}

TEtatExportAuto OuvrirExportAuto(TBaseXiBrv* ABase, int AMode) {
    TFicheExportationAutoVarenta fiche(ABase, TypeModeExportAutoVarenta(AMode), GP_Serveur);
    fiche.show();
    TEtatExportAuto etat;
    etat.Active = fiche.CBActiver->Checked();
    etat.ValiderActif = fiche.BtnValider->isEnabled();
    for (const auto& [cle, ligne] : fiche.Etablissements()) etat.Edits += ligne.Edit ? 1 : 0;
    etat.NoteHeberge = fiche.LabelDejaHeberge && fiche.LabelDejaHeberge->isVisibleTo(&fiche);
    if (fiche.ComboBoxSocleENT->isVisibleTo(&fiche)) etat.Socle = fiche.ComboBoxSocleENT->currentText().toStdU16String();
    return etat;
}

namespace {

// The messages noted while AAction runs.
std::vector<String> AvecMessagesNotes(const std::function<void()>& AAction) {
    TDeroulementExportation notes;
    g_deroulement = &notes;
    ComPtr<IGestionMessageSimple> boites(new TGestionMessageSimpleCallback(NoterMessage, false, nullptr));
    ComPtr<TPileGestionMessageSimple> pile(new TPileGestionMessageSimple(boites.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    AAction();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    g_deroulement = nullptr;
    return notes.Messages;
}

// The file dialogs answered in place of the user while it lives: each one noted as
// "title | button | filters", then given AChoix (none: cancelled).
struct TDialoguesRepondus {
    explicit TDialoguesRepondus(String& ANote, const QString& AChoix) {
        Avant = TVqDialogueFichiers::Executer;
        TVqDialogueFichiers::Executer = [&ANote, AChoix](QFileDialog& ADialogue) {
            ANote = (ADialogue.windowTitle() + QStringLiteral(" | ") + ADialogue.labelText(QFileDialog::Accept) +
                     QStringLiteral(" | ") + ADialogue.nameFilters().join(QLatin1Char(';')))
                        .toStdU16String();
            if (AChoix.isEmpty()) return int(QDialog::Rejected);
            // A folder dialog gives the folder it shows.
            if (ADialogue.fileMode() == QFileDialog::Directory)
                ADialogue.setDirectory(AChoix);
            else
                ADialogue.selectFile(AChoix);
            return int(QDialog::Accepted);
        };
    }
    ~TDialoguesRepondus() { TVqDialogueFichiers::Executer = Avant; }
    std::function<int(QFileDialog&)> Avant;
};

template <class F>
F* FormeOuverte() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<F*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// AAction on the form once it shows (looked for while the events run), else a failure.
template <class F>
void SurFormeOuverte(std::function<void(F&)> AAction) {
    auto essayer = std::make_shared<std::function<void(int)>>();
    *essayer = [AAction, essayer](int AEssais) {
        if (F* f = FormeOuverte<F>()) {
            QApplication::setActiveWindow(f);
            AAction(*f);
            *essayer = nullptr;
            return;
        }
        if (AEssais > 0)
            QMetaObject::invokeMethod(qApp, [essayer, AEssais] { if (*essayer) (*essayer)(AEssais - 1); }, Qt::QueuedConnection);
        else
            ADD_FAILURE() << "the form never showed";
    };
    QMetaObject::invokeMethod(qApp, [essayer] { if (*essayer) (*essayer)(100000); }, Qt::QueuedConnection);
}

} // namespace

TParcoursExportAuto ParcourirExportAuto(TBaseXiBrv* ABase, int AGenre, const String& AFolder) {
    TParcoursExportAuto parcours;
    parcours.Messages = AvecMessagesNotes([&] {
        TFicheExportationAutoVarenta fiche(ABase, MEAV_Varenta, AGenre == 1 ? GP_Controleur : GP_Serveur);
        fiche.show();
        QTest::mouseClick(fiche.CBActiver, Qt::LeftButton);
        auto& ligne = fiche.Etablissements().at(TFicheExportationAutoVarenta::cCleEtabUnique);
        if (AGenre == 1) {
            // The server's folders in a box of the control library: its title, then closed.
            QMetaObject::invokeMethod(
                qApp,
                [&parcours] {
                    if (QWidget* boite = QApplication::activeModalWidget()) {
                        parcours.Titre = boite->windowTitle().toStdU16String();
                        boite->close();
                    }
                },
                Qt::QueuedConnection);
            fiche.ParcourirClick(TFicheExportationAutoVarenta::cCleEtabUnique);
        } else {
            String note;
            TDialoguesRepondus reponse(note, QString::fromStdU16String(AFolder));
            QTest::mouseClick(ligne.Parcourir, Qt::LeftButton);
            const size_t barre = note.find(u" | ");
            parcours.Titre = note.substr(0, barre);
            if (barre != String::npos) parcours.Bouton = note.substr(barre + 3, note.find(u" | ", barre + 3) - barre - 3);
        }
        parcours.Dossier = ligne.Edit->text().toStdU16String();
    });
    return parcours;
}

TSemainesCLOEE ChoisirSemainesCLOEE(TBaseXiBrv* ABase, const std::vector<int>& ASemaines, const String& AFichier) {
    TSemainesCLOEE choix;
    choix.Fichier = u"/nulle/part/EPX_CRS_SEMAINE.TXT";
    TypeDomaine semaines;
    SurFormeOuverte<TFicheExportCloeeActualise>([&](TFicheExportCloeeActualise& AFiche) {
        choix.Titre = AFiche.Caption().toStdU16String();
        // A window manager's resize far below its size leaves it whole.
        const QSize donnee = AFiche.size();
        AFiche.resize(100, 100);
        EXPECT_EQ(AFiche.size(), donnee);
        choix.Libelle = AFiche.LabelSemaines->text().toStdU16String();
        choix.AideSemaine2 = AFiche.EditeurSemaines->SurAccederInfoFantome(AFiche.EditeurSemaines, 2).toStdU16String();
        choix.ExporterActifAvant = AFiche.BtnExporter->isEnabled();
        TVqSkinCustomPanelDomaine* grille = AFiche.EditeurSemaines->Grille();
        choix.PremierJour = AFiche.EditeurSemaines->PremierJour();
        for (int s : ASemaines) QTest::mouseClick(grille, Qt::LeftButton, Qt::NoModifier, grille->RectSemaine(s).center());
        choix.ExporterActifApres = AFiche.BtnExporter->isEnabled();
        for (int32_t rang = 1; rang <= 15; ++rang)
            if (AFiche.EditeurSemaines->MoisSelectionne(rang))
                choix.MoisChoisis.push_back(TMethodesCalendrier::NumeroDuMoisDeRang(choix.PremierJour, rang));
        TDialoguesRepondus reponse(choix.DialogueFichier, QString::fromStdU16String(AFichier));
        QTest::mouseClick(AFiche.BtnExporter, Qt::LeftButton);
        if (AFiche.isVisible()) QTest::mouseClick(AFiche.BtnAnnuler, Qt::LeftButton);
    });
    choix.Resultat = TFicheExportCloeeActualise::Executer(*ABase, choix.Fichier, semaines);
    choix.Semaines = semaines.ToString();
    return choix;
}

TFichierExportAdministration ChoisirFichierExportAdministration(TBaseXiBrv* ABase, bool AProEco, bool AAvecTestMEF,
                                                                bool ACliquerCase, const std::vector<String>& ACibles) {
    TFichierExportAdministration choix;
    echange_national::TImportExport controleur(ABase);
    controleur.FModeImportExport = AProEco ? IE_PROECO : IE_STSWEB;
    controleur.FNumeroEtablissementBase = ABase->XiEtablissementBase()->NumeroEtablissementPrincipal();
    controleur.FTestConformiteAuxMEF = AAvecTestMEF;
    choix.Messages = AvecMessagesNotes([&] {
        SurFormeOuverte<TFicheExportation>([&](TFicheExportation& AFiche) {
            choix.Titre = AFiche.Caption().toStdU16String();
            choix.Etablissement = AFiche.LabelTitre->text().toStdU16String();
            if (AFiche.LabelMessage->isVisibleTo(&AFiche)) choix.Avis = AFiche.LabelMessage->text().toStdU16String();
            choix.CaseVisible = AFiche.CtrlCheckBox->isVisibleTo(&AFiche);
            choix.CaseCochee = AFiche.CtrlCheckBox->Checked();
            choix.CibleProposee = AFiche.EditText().toStdU16String();
            if (ACliquerCase) QTest::mouseClick(AFiche.CtrlCheckBox, Qt::LeftButton);
            for (const String& cible : ACibles) {
                AFiche.EditPath->clear();
                QTest::keyClicks(AFiche.EditPath, QString::fromStdU16String(cible));
                QTest::mouseClick(AFiche.BtnExporter, Qt::LeftButton);
                if (!AFiche.isVisible()) return;
            }
            QTest::mouseClick(AFiche.BtnAnnuler, Qt::LeftButton);
        });
        choix.Resultat = TFicheExportation::ChoisirFichierExportAdministration(controleur, choix.Chemin);
    });
    choix.TestMEF = controleur.FTestConformiteAuxMEF;
    return choix;
}

std::vector<String> ValiderExportAuto(TBaseXiBrv* ABase, int AGenre, const String& AFolder) {
    return AvecMessagesNotes([&] {
        TFicheExportationAutoVarenta fiche(ABase, MEAV_Varenta, AGenre == 1 ? GP_Controleur : GP_Serveur);
        fiche.show();
        QTest::mouseClick(fiche.CBActiver, Qt::LeftButton);
        QTest::mouseClick(fiche.CBModifTLX, Qt::LeftButton);
        auto& ligne = fiche.Etablissements().at(TFicheExportationAutoVarenta::cCleEtabUnique);
        ligne.Edit->clear();
        QTest::keyClicks(ligne.Edit, QString::fromStdU16String(AFolder));
        QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
    });
}
