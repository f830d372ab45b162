// The skinned button: keys and clicks as a dialog button, toggle groups, the charter's width
// and the alignment groups.

#include "ui/controls/VqbsSkinButton.h"

#include "ui/controls/VqbsSkinEdits.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Dialogue : testing::Test {
    Dialogue() {
        Ok = Bouton(QStringLiteral("&Valider"), 10);
        Ok->SetDefault(true);
        Ok->SetModalResult(1);
        Annuler = Bouton(QStringLiteral("Annuler"), 100);
        Annuler->SetCancel(true);
        Annuler->SetModalResult(2);
        Champ = new QLineEdit(&Fenetre);
        Champ->move(10, 50);
        Fenetre.resize(300, 100);
        Fenetre.show();
        Fenetre.activateWindow();
        QApplication::setActiveWindow(&Fenetre);
        Champ->setFocus();
    }
    TVqbsSkinButton* Bouton(const QString& ATexte, int AX) {
        auto* b = new TVqbsSkinButton(&Fenetre);
        b->setText(ATexte);
        b->move(AX, 10);
        b->OnClick = [this, b] { Clics.push_back(b); };
        return b;
    }
    QDialog Fenetre;
    TVqbsSkinButton* Ok;
    TVqbsSkinButton* Annuler;
    QLineEdit* Champ;
    std::vector<TVqbsSkinButton*> Clics;
};

} // namespace

TEST_F(Dialogue, ReturnClicksTheDefaultButtonAndEscapeTheCancelOne) {
    QTest::keyClick(Champ, Qt::Key_Return);
    ASSERT_EQ(Clics.size(), 1u);
    EXPECT_EQ(Clics[0], Ok);
    EXPECT_EQ(Fenetre.result(), 1) << "the dialog's modal result";
    Fenetre.show();
    QTest::keyClick(Champ, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(Clics.size(), 1u) << "not with a shift key";
    QTest::keyClick(Champ, Qt::Key_Escape);
    ASSERT_EQ(Clics.size(), 2u);
    EXPECT_EQ(Clics[1], Annuler);
    EXPECT_EQ(Fenetre.result(), 2);
}

TEST_F(Dialogue, TheFocusedButtonIsTheDefaultWhileFocused) {
    Annuler->setFocus();
    EXPECT_TRUE(Annuler->EstDefautCourant());
    EXPECT_FALSE(Ok->EstDefautCourant());
    QTest::keyClick(Annuler, Qt::Key_Return);
    ASSERT_EQ(Clics.size(), 1u);
    EXPECT_EQ(Clics[0], Annuler);
    Fenetre.show();
    Champ->setFocus();
    EXPECT_TRUE(Ok->EstDefautCourant()) << "back to the default one";
}

// Enter in a field that closes as it takes it (an edit laid over a control) gives the focus to
// the next control, here a button: the key that then comes up to the window is the field's, not
// the button's. A skinned edit that validates itself on Enter keeps the key: the default button
// of the window is not pressed by it.
TEST_F(Dialogue, EnterOfAFieldPressesNoButtonThatTakesTheFocusFromIt) {
    auto* ferme = new QLineEdit(&Fenetre);
    ferme->move(10, 70);
    ferme->show();
    QObject::connect(ferme, &QLineEdit::returnPressed, ferme, [this, ferme] {
        ferme->hide();
        Annuler->setFocus();
    });
    ferme->setFocus();
    QTest::keyClick(ferme, Qt::Key_Return);
    EXPECT_TRUE(Clics.empty());
    EXPECT_TRUE(Annuler->hasFocus());

    std::vector<QString> valides;
    auto* valide = new TVqbsSkinEdit(&Fenetre);
    valide->show();
    QObject::connect(valide, &QLineEdit::editingFinished, valide, [&valides, valide] { valides.push_back(valide->text()); });
    valide->setFocus();
    QTest::keyClicks(valide, QStringLiteral("49777"));
    QTest::keyClick(valide, Qt::Key_Return);
    EXPECT_EQ(valides, std::vector<QString>{QStringLiteral("49777")});
    EXPECT_TRUE(Clics.empty()) << "the field's own Enter";
    EXPECT_TRUE(Fenetre.isVisible());
    // A field with no validation of its own: Enter is the dialog's default button's.
    auto* simple = new TVqbsSkinEdit(&Fenetre);
    simple->show();
    simple->setFocus();
    QTest::keyClick(simple, Qt::Key_Return);
    EXPECT_EQ(Clics, std::vector<TVqbsSkinButton*>{Ok});
}

TEST_F(Dialogue, SpaceClicksOnceOnReleaseAndAcceleratorsClick) {
    Annuler->setFocus();
    QTest::keyPress(Annuler, Qt::Key_Space);
    EXPECT_TRUE(Annuler->Down());
    EXPECT_TRUE(Clics.empty());
    QTest::keyRelease(Annuler, Qt::Key_Space);
    EXPECT_FALSE(Annuler->Down());
    EXPECT_EQ(Clics.size(), 1u);
    Fenetre.show(); // the click gave the dialog its result
    QApplication::setActiveWindow(&Fenetre);
    Ok->SetModalResult(0); // the dialog stays, to see where the focus goes
    QTest::keyClick(&Fenetre, Qt::Key_V, Qt::AltModifier);
    ASSERT_EQ(Clics.size(), 2u);
    EXPECT_EQ(Clics[1], Ok);
    EXPECT_TRUE(Ok->hasFocus());
}

TEST_F(Dialogue, AReleaseOutsideDoesNotClick) {
    QTest::mousePress(Annuler, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Annuler->Down());
    QTest::mouseRelease(Annuler, Qt::LeftButton, {}, QPoint(500, 5));
    EXPECT_TRUE(Clics.empty());
    EXPECT_FALSE(Annuler->Down());
    QTest::mouseClick(Annuler, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Clics.size(), 1u);
}

TEST_F(Dialogue, ToggleGroupsPutTheOthersUpAndClickAtThePress) {
    auto* a = Bouton(QStringLiteral("A"), 10);
    auto* b = Bouton(QStringLiteral("B"), 100);
    a->SetGroupIndex(3);
    b->SetGroupIndex(3);
    EXPECT_FALSE(a->CanFocused()) << "a group turns the focus off";
    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(Clics.size(), 1u) << "clicked at the press";
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b->Down()) << "a down button stays down without AllowAllUp";
    EXPECT_EQ(Clics.size(), 2u);
    b->SetAllowAllUp(true);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(Clics.size(), 3u);
}

TEST(VqbsSkinButton, CharterWidthAndGlyphFrames) {
    QWidget parent;
    TVqbsSkinButton b(&parent);
    const QFontMetrics m(b.font());
    b.setText(QStringLiteral("Ok"));
    EXPECT_EQ(b.width(), 75) << "at least 75";
    const QString dix = QStringLiteral("Imprimer ?");
    b.setText(dix);
    EXPECT_EQ(b.width(), std::max(75, m.horizontalAdvance(dix) + 30));
    const QString trente = QStringLiteral("Enregistrer la base sous un nom");
    ASSERT_GE(trente.size(), 26);
    b.setText(trente);
    EXPECT_EQ(b.width(), m.horizontalAdvance(trente) + 60) << "26 characters or more";
    b.SetMargin(-2);
    EXPECT_EQ(b.Margin(), -1) << "refused";
    b.SetNumGlyphs(2);
    b.setEnabled(false);
    EXPECT_EQ(b.EtatGlyphe(), 2);
    b.SetNumGlyphs(1);
    EXPECT_EQ(b.EtatGlyphe(), 1);
}

TEST(VqbsSkinButton, AlignmentGroupsStayPacked) {
    QWidget parent;
    parent.resize(400, 50);
    std::vector<TVqbsSkinButton*> b;
    for (int i = 0; i < 3; ++i) {
        auto* bouton = new TVqbsSkinButton(&parent);
        bouton->setText(QStringLiteral("B%1").arg(i));
        bouton->move(100 + 75 * i, 10);
        bouton->SetGroupeAlignementIndex(1);
        b.push_back(bouton);
    }
    parent.show();
    // The rightmost grows under the charter: it keeps its right edge, the others stay against it.
    b[2]->setText(QStringLiteral("Un libellé bien plus long"));
    const int droite = 100 + 75 * 3;
    EXPECT_EQ(b[2]->x() + b[2]->width(), droite);
    EXPECT_EQ(b[1]->x() + b[1]->width(), b[2]->x());
    EXPECT_EQ(b[0]->x() + b[0]->width(), b[1]->x());
    // One hidden: the others close the gap against the group's right edge.
    b[1]->hide();
    EXPECT_EQ(b[2]->x() + b[2]->width(), droite);
    EXPECT_EQ(b[0]->x() + b[0]->width(), b[2]->x());
    b[1]->show();
    EXPECT_EQ(b[1]->x() + b[1]->width(), b[2]->x());
    EXPECT_EQ(b[0]->x() + b[0]->width(), b[1]->x());
}
