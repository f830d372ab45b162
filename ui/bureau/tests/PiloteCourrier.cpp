#include "ui/bureau/tests/PiloteBureau.h"

#include "ui/bureau/FicheEnvoiCourrierAssistance.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TFicheEnvoiCourrierAssistance* F() {
    return FicheEnvoiCourrierAssistanceOuverte();
}

void Attendre(const std::function<void(TPiloteCourrier&)>& AAction, int AEssais) {
    QTimer::singleShot(AEssais == 200 ? 0 : 5, [AAction, AEssais] {
        if (F() && F()->isVisible()) {
            QApplication::setActiveWindow(F());
            TPiloteCourrier pilote;
            AAction(pilote);
            if (F() && F()->isVisible()) F()->Annuler();
            return;
        }
        if (AEssais > 0) Attendre(AAction, AEssais - 1);
        else ADD_FAILURE() << "no support mail form shown";
    });
}

} // namespace

void TPiloteCourrier::Saisir(const char* AChamp, const std::string& ATexte) {
    if (std::string(AChamp) == "MemoDescription") {
        F()->MemoDescription->setPlainText(QString::fromStdString(ATexte));
        return;
    }
    auto* e = F()->findChild<QLineEdit*>(QString::fromLatin1(AChamp));
    ASSERT_NE(e, nullptr) << AChamp;
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, QString::fromStdString(ATexte));
}

void TPiloteCourrier::CliquerPuisTaper(const char* AChamp, double AFraction, const std::string& ATexte) {
    auto* e = F()->findChild<QLineEdit*>(QString::fromLatin1(AChamp));
    ASSERT_NE(e, nullptr) << AChamp;
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(int(e->width() * AFraction), e->height() / 2));
    QTest::keyClicks(e, QString::fromStdString(ATexte));
}

std::string TPiloteCourrier::Texte(const char* AChamp) const {
    if (std::string(AChamp) == "MemoDescription") return F()->MemoDescription->toPlainText().toStdString();
    const auto* e = F()->findChild<QLineEdit*>(QString::fromLatin1(AChamp));
    return e ? e->displayText().toStdString() : std::string();
}

void TPiloteCourrier::CocherBase(bool AValeur) {
    if (F()->CBAvecBase->Checked() != AValeur) QTest::mouseClick(F()->CBAvecBase, Qt::LeftButton);
}

bool TPiloteCourrier::BaseActive() const {
    return F()->CBAvecBase->isEnabled();
}

std::string TPiloteCourrier::Etablissement() const {
    return F()->EditNomEtablissement->text().toStdString();
}

std::string TPiloteCourrier::NomFichier() const {
    return F()->EditNomFichier->text().toStdString();
}

bool TPiloteCourrier::NomFichierActif() const {
    return F()->EditNomFichier->isEnabled();
}

bool TPiloteCourrier::ParcourirVisible() const {
    return !F()->BtnParcourir->isHidden();
}

void TPiloteCourrier::Parcourir() {
    QTest::mouseClick(F()->BtnParcourir, Qt::LeftButton);
}

void TPiloteCourrier::QuitterNomFichier() {
    F()->MemoDescription->setFocus();
    QApplication::processEvents();
    if (F()->EditNomFichier->hasFocus()) return; // refused: the focus came back
    emit F()->EditNomFichier->editingFinished(); // offscreen, focus changes may not end the entry
}

bool TPiloteCourrier::CaptureActive() const {
    return F()->CBAvecCaptureEcran->isEnabled();
}

void TPiloteCourrier::Envoyer() {
    QTest::mouseClick(F()->BtnValider, Qt::LeftButton);
}

void TPiloteCourrier::Annuler() {
    QTest::mouseClick(F()->BtnAnnuler, Qt::LeftButton);
}

bool TPiloteCourrier::Visible() const {
    return F() && F()->isVisible();
}

void TPiloteCourrier::Tabulation() {
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, Qt::Key_Tab);
}

std::string TPiloteCourrier::Focus() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string();
}

void QuandLeCourrierSAffiche(const std::function<void(TPiloteCourrier&)>& AAction) {
    Attendre(AAction, 200);
}
