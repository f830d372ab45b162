#include "ui/bureau/tests/PiloteBureau.h"

#include "ui/bureau/FicheListeEdition.h"
#include "ui/bureau/FicheSelection.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TFicheListeEdition* F() {
    return FicheListeEditionOuverte();
}

// AAction on the window once its loop runs.
void QuandLaListeSAffiche(const std::function<void(TPiloteListeEdition&)>& AAction, int AEssais = 200) {
    QTimer::singleShot(AEssais == 200 ? 0 : 5, [AAction, AEssais] {
        if (F() && F()->isVisible()) {
            QApplication::setActiveWindow(F());
            TPiloteListeEdition pilote;
            AAction(pilote);
            if (F() && F()->isVisible()) F()->Fermer(2);
            return;
        }
        if (AEssais > 0) QuandLaListeSAffiche(AAction, AEssais - 1);
        else ADD_FAILURE() << "no list edition shown";
    });
}

} // namespace

std::vector<std::string> TPiloteListeEdition::Lignes() const {
    std::vector<std::string> lignes;
    QTableWidget* l = F()->ListeEdition();
    for (int r = F()->LignesFixes(); r < l->rowCount(); ++r) lignes.push_back(l->item(r, 0)->text().toStdString());
    return lignes;
}

int TPiloteListeEdition::LignesVisibles() const {
    return F()->LignesVisibles();
}

bool TPiloteListeEdition::AvecLigneCreation() const {
    return F()->LignesFixes() > 0;
}

void TPiloteListeEdition::Saisir(int ALigne, const std::string& ATexte) {
    QTableWidget* l = F()->ListeEdition();
    const int r = ALigne - 1 + F()->LignesFixes();
    l->setCurrentCell(r, 0);
    l->editItem(l->item(r, 0));
    auto* editeur = l->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editeur, nullptr) << "no entry opened";
    QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editeur, QString::fromStdString(ATexte));
    QTest::keyClick(editeur, Qt::Key_Return);
    // The entry ends, then the text validated reaches the window.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TPiloteListeEdition::Coller(int ALigne, const std::string& ATexte) {
    QTableWidget* l = F()->ListeEdition();
    const int r = ALigne - 1 + F()->LignesFixes();
    l->setCurrentCell(r, 0);
    l->editItem(l->item(r, 0));
    auto* editeur = l->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editeur, nullptr) << "no entry opened";
    QGuiApplication::clipboard()->setText(QString::fromStdString(ATexte));
    QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editeur, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editeur, Qt::Key_Return);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TPiloteListeEdition::Selectionner(int ALigne) {
    F()->SelectionnerLigne(ALigne);
}

void TPiloteListeEdition::Supprimer() {
    QTest::keyClick(F()->ListeEdition(), Qt::Key_Delete);
}

std::string TPiloteListeEdition::CaptionBouton() const {
    return F()->BtnValider()->text().toStdString();
}

void TPiloteListeEdition::Quitter() {
    QTest::mouseClick(F()->BtnValider(), Qt::LeftButton);
}

void TPiloteListeEdition::FermerParLeTitre() {
    F()->close();
}

std::vector<std::string> TPiloteListeEdition::CoupesApresRedimensionnement(int ALargeur, int AHauteur) {
    F()->resize(ALargeur, AHauteur);
    QApplication::processEvents();
    std::vector<std::string> coupes;
    for (const QWidget* w : {static_cast<QWidget*>(F()->ListeEdition()), static_cast<QWidget*>(F()->BtnValider())})
        if (!F()->rect().contains(QRect(w->mapTo(F(), QPoint(0, 0)), w->size())))
            coupes.push_back(w->objectName().toStdString());
    return coupes;
}

bool EditerGenresEtablissementEssai(TBaseXiBrv* ABase, const std::function<void(TPiloteListeEdition&)>& AAction) {
    QuandLaListeSAffiche(AAction);
    return EditerEtSelectionnerGenreEtablissement(ABase, QPoint(60, 60));
}

std::vector<std::string> NouveauDepuisLaSelectionEssai(TBaseXiBrv* ABase, const std::vector<std::string>& ALignes,
                                                      const std::function<std::vector<std::string>()>& ALignesApres,
                                                      const std::function<void(TPiloteListeEdition&)>& AAction) {
    TFicheSelection* s = FicheSelection();
    s->ReInitialiserSelection(ABase, msListeAppelant, 15, false, false, true, 0, 0);
    std::vector<std::string> lignes = ALignes;
    s->TexteCelluleAppelant = [&lignes](int ARow, int) { return QString::fromStdString(lignes.at(size_t(ARow - 1))); };
    s->NombreLignesAppelant = [&] {
        lignes = ALignesApres();
        return int(lignes.size());
    };
    std::vector<std::string> vues;
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(s);
        QuandLaListeSAffiche(AAction);
        QTest::mouseClick(s->BoutonNouveau(), Qt::LeftButton);
        for (int r = 0; r < s->ListeSelection()->rowCount(); ++r)
            vues.push_back(s->ListeSelection()->item(r, 0)->text().toStdString());
        s->Annuler();
    });
    s->AfficherSelection(QRect(100, 100, 10, 10), int(lignes.size()));
    s->NombreLignesAppelant = {};
    return vues;
}

void DroitsListeEditionEssai(bool ASansCreation, bool ASansSuppression) {
    if (!ASansCreation && !ASansSuppression) {
        DroitsListeEdition() = {};
        return;
    }
    DroitsListeEdition() = [ASansCreation, ASansSuppression](TypeActionDroitListe AAction, uint8_t AFonction) {
        EXPECT_EQ(AFonction, 47) << "the establishment kinds' function";
        return !(AAction == TypeActionDroitListe::Creer && ASansCreation) &&
               !(AAction == TypeActionDroitListe::Gerer && ASansSuppression);
    };
}
