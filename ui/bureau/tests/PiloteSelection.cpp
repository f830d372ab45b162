#include "ui/bureau/tests/PiloteBureau.h"

#include "ui/bureau/FicheSelection.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

TFicheSelection* F() {
    return FicheSelection();
}

std::string U(const QString& ATexte) {
    return ATexte.toStdString();
}

TFinSelection Montrer(const std::function<void(TPiloteSelection&)>& AAction, int ALignes) {
    TFinSelection fin;
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(F());
        TPiloteSelection pilote;
        fin.LignesAuDebut = pilote.Lignes();
        if (AAction) AAction(pilote);
        if (F()->isVisible()) QTimer::singleShot(0, [] { F()->Annuler(); });
    });
    fin.Resultat = F()->AfficherSelection(QRect(100, 100, 200, 200), ALignes);
    fin.Classe = F()->Mode() == msCorrespondanceClasses ? F()->ClasseChoisie() : uint32_t(F()->PremiereLigneSelectionnee());
    return fin;
}

} // namespace

std::vector<std::string> TPiloteSelection::Lignes() const {
    std::vector<std::string> lignes;
    QTableWidget* l = F()->ListeSelection();
    for (int r = 0; r < l->rowCount(); ++r) lignes.push_back(U(l->item(r, 0) ? l->item(r, 0)->text().trimmed() : QString()));
    return lignes;
}

std::vector<std::string> TPiloteSelection::MenuTri() const {
    std::vector<std::string> menu;
    for (QAction* a : F()->FrameTri()->PopupTri()->actions()) menu.push_back(U(a->text()));
    return menu;
}

std::string TPiloteSelection::TriAffiche() const {
    return U(F()->FrameTri()->LabelTri()->text());
}

void TPiloteSelection::ChoisirTri(const std::string& ALibelle) {
    for (QAction* a : F()->FrameTri()->PopupTri()->actions())
        if (U(a->text()) == ALibelle) {
            a->trigger();
            return;
        }
    ADD_FAILURE() << "no grouping " << ALibelle;
}

void TPiloteSelection::Cliquer(int ARow) {
    QTableWidget* l = F()->ListeSelection();
    const QRect cellule = l->visualRect(l->model()->index(ARow - 1, 0));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule.center());
}

void TPiloteSelection::Taper(const std::string& ATexte) {
    QTest::keyClicks(F()->ListeSelection(), QString::fromStdString(ATexte));
}

int TPiloteSelection::LigneSelectionnee() const {
    return F()->PremiereLigneSelectionnee();
}

void TPiloteSelection::Selectionner(int ARow) {
    F()->ListeSelection()->selectRow(ARow - 1);
}

bool TPiloteSelection::ValiderActif() const {
    return F()->BoutonValider()->isEnabled();
}

void TPiloteSelection::Valider() {
    QTest::mouseClick(F()->BoutonValider(), Qt::LeftButton);
}

void TPiloteSelection::Annuler() {
    QTest::mouseClick(F()->BoutonAnnuler(), Qt::LeftButton);
}

void TPiloteSelection::ActiverAutreFenetre(const char* AClasse) {
    // A window of that class name, as the ghost and the wait window are known.
    auto* autre = new QWidget;
    autre->setAttribute(Qt::WA_DeleteOnClose);
    autre->setObjectName(QString::fromLatin1(AClasse));
    autre->show();
    QApplication::setActiveWindow(autre);
    QApplication::processEvents();
    if (F()->isVisible()) QApplication::setActiveWindow(F());
    autre->close();
}

void TPiloteSelection::Fleche(bool ABas) {
    QTest::keyClick(F()->ListeSelection(), ABas ? Qt::Key_Down : Qt::Key_Up);
}

void TPiloteSelection::DoubleCliquer(int ARow) {
    QTableWidget* l = F()->ListeSelection();
    const QRect cellule = l->visualRect(l->model()->index(ARow - 1, 0));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cellule.center());
}

uint32_t TPiloteSelection::LigneCourante() const {
    const TypeSelection& l = F()->Table().Contenu();
    return l.InfosCategorie.EstCategorie ? 0 : l.NumeroPointeur;
}

void TPiloteSelection::ChoisirCreer() {
    QTest::mouseClick(F()->RadioButtonCreer(), Qt::LeftButton);
}

void TPiloteSelection::ChoisirCorrespondance() {
    QTest::mouseClick(F()->RadioButtonCorrespondance(), Qt::LeftButton);
}

void TPiloteSelection::CocherSansCorrespondance(bool AValeur) {
    if (F()->CBClassesTlxSansCorrespondance()->Checked() != AValeur)
        QTest::mouseClick(F()->CBClassesTlxSansCorrespondance(), Qt::LeftButton);
}

bool TPiloteSelection::Visible() const {
    return F()->isVisible();
}

std::vector<std::string> TPiloteSelection::CoupesApresRedimensionnement(int ALargeur, int AHauteur) {
    F()->resize(ALargeur, AHauteur);
    QApplication::processEvents();
    std::vector<std::string> coupes;
    for (const QWidget* w : std::initializer_list<const QWidget*>{F()->ListeSelection(), F()->BoutonValider(),
                                                                    F()->BoutonAnnuler()})
        if (!F()->rect().contains(QRect(w->mapTo(F(), QPoint(0, 0)), w->size())))
            coupes.push_back(w->objectName().toStdString());
    return coupes;
}

TFinSelection SelectionnerClasseEssai(TBaseXiBrv* ABase, const std::function<void(TPiloteSelection&)>& AAction,
                                      const std::function<bool(uint32_t)>& ATenues, TDroitSelectionEssai ADroit) {
    F()->ClasseTenueParAppelant = ATenues;
    // The box is the caller's: each of these uses starts with it unticked.
    F()->CBClassesTlxSansCorrespondance()->SetCheckedSansClic(false);
    F()->ReInitialiserSelection(ABase, msCorrespondanceClasses, 0, false, false, false, ADroit.Categorie, ADroit.Numero);
    return Montrer(AAction, 0);
}

TFinSelection SelectionnerLigneAppelantEssai(const std::vector<std::string>& ALignes,
                                             const std::function<void(TPiloteSelection&)>& AAction,
                                             TDroitSelectionEssai ADroit) {
    F()->ReInitialiserSelection(nullptr, msListeAppelant, 15, false, false, true, ADroit.Categorie, ADroit.Numero);
    F()->TexteCelluleAppelant = [ALignes](int ARow, int) { return QString::fromStdString(ALignes.at(size_t(ARow - 1))); };
    return Montrer(AAction, int(ALignes.size()));
}

void LibererSelectionEssai() {
    LibererFicheSelection();
}
