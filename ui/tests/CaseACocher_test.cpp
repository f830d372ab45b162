// The library's own check box, driven with the mouse and the keyboard.

#include "ui/controls/VqCustomCheckBox.h"

#include <QFontMetrics>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct CaseACocher : testing::Test {
    CaseACocher() {
        Case = new TVqSkinCheckBox(&Fenetre);
        Case->SetCaption(QStringLiteral("&Imprimer"));
        Case->OnClick = [this] { ++Clics; };
        Fenetre.resize(200, 60);
        Fenetre.show();
        Fenetre.activateWindow();
        QApplication::setActiveWindow(&Fenetre);
        Case->setFocus();
    }
    QWidget Fenetre;
    TVqSkinCheckBox* Case;
    int Clics = 0;
};

} // namespace

TEST_F(CaseACocher, ThreeStatesCycleWithClicks) {
    Case->SetAllowGrayed(true);
    const TCheckBoxState attendus[] = {cbGrayed, cbChecked, cbUnchecked};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(Case, Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_EQ(Case->State(), attendus[i]) << i;
        EXPECT_EQ(Case->Checked(), attendus[i] == cbChecked);
    }
    EXPECT_EQ(Clics, 3);
    Case->SetAllowGrayed(false);
    QTest::mouseClick(Case, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(Case->State(), cbChecked);
    // A double click comes as a click, then a second press (the double click) and its release.
    QTest::mouseClick(Case, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseDClick(Case, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseRelease(Case, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(Case->State(), cbChecked) << "a double click is two clicks";
    EXPECT_EQ(Clics, 6);
}

TEST_F(CaseACocher, SpaceEnterAndTheAccelerator) {
    ASSERT_TRUE(Case->hasFocus());
    QTest::keyClick(Case, Qt::Key_Space);
    EXPECT_TRUE(Case->Checked());
    QTest::keyClick(Case, Qt::Key_Return);
    EXPECT_FALSE(Case->Checked()) << "Enter toggles as space does";
    auto* autre = new TVqSkinCheckBox(&Fenetre);
    autre->move(0, 30);
    autre->show();
    autre->setFocus();
    QTest::keyClick(&Fenetre, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(Case->Checked()) << "Alt+I";
    EXPECT_TRUE(Case->hasFocus());
    Case->setEnabled(false);
    QTest::keyClick(&Fenetre, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(Case->Checked()) << "disabled: no change";
    EXPECT_EQ(Clics, 3);
}

TEST_F(CaseACocher, SilentSettersAndGrayedBoxes) {
    Case->SetCheckedSansClic(true);
    EXPECT_TRUE(Case->Checked());
    EXPECT_EQ(Clics, 0);
    Case->SetState(cbGrayed);
    EXPECT_EQ(Clics, 1);
    Case->SetChecked(true);
    EXPECT_EQ(Case->State(), cbChecked) << "a grayed box is checked";
    EXPECT_EQ(Clics, 2);
    Case->SetChecked(true);
    EXPECT_EQ(Clics, 2) << "unchanged";
}

TEST_F(CaseACocher, SizesItselfToItsCaption) {
    Case->SetCaption(QString());
    EXPECT_EQ(Case->width(), 13) << "box width + 2";
    const QString texte = QStringLiteral("Afficher la grille");
    Case->SetCaption(texte);
    EXPECT_EQ(Case->width(), QFontMetrics(Case->font()).horizontalAdvance(texte) + 25);
    const int hauteurUneLigne = Case->height();
    Case->SetWordWrap(true);
    Case->resize(60, Case->height());
    Case->SetAutoSize(true);
    EXPECT_EQ(Case->width(), 60) << "word wrap keeps the width";
    EXPECT_GT(Case->height(), hauteurUneLigne) << "and grows in height";
}

TEST_F(CaseACocher, ADisabledBoxHasNoFill) {
    Case->SetCheckedSansClic(false);
    const QImage actif = Case->grab().toImage();
    Case->setEnabled(false);
    const QImage inactif = Case->grab().toImage();
    const QFontMetrics m(Case->font());
    const int top = (m.height() + 6 - 11) / 2;
    EXPECT_EQ(actif.pixelColor(5, top + 5), QColor(Qt::white)) << "the box's inside";
    EXPECT_NE(inactif.pixelColor(5, top + 5), QColor(Qt::white));
    EXPECT_EQ(inactif.pixelColor(1, top), QColor(179, 179, 179)) << "frame in the disabled colour";
}

TEST(VqSkinCheckBox, TransparentShowsTheParentsBackground) {
    QWidget fond;
    fond.setAutoFillBackground(true);
    QPalette p = fond.palette();
    p.setColor(QPalette::Window, QColor(10, 200, 30));
    fond.setPalette(p);
    fond.resize(200, 40);
    auto* c = new TVqSkinCheckBox(&fond);
    c->SetCaption(QStringLiteral("Transparente"));
    c->SetColor(0xFFFFFF);
    fond.show();
    EXPECT_EQ(c->grab().toImage().pixelColor(c->width() - 2, 1), QColor(Qt::white)) << "its own colour";
    c->SetTransparent(true);
    EXPECT_EQ(c->grab().toImage().pixelColor(c->width() - 2, 1), QColor(10, 200, 30)) << "the parent under it";
}
