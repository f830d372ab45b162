// One click, one run: a double click on a guarded button acts once, and a click that comes while
// the guarded work runs (a box's loop lets it through) does nothing.

#include "ui/controls/GardeClic.h"

#include "ui/controls/VqbsSkinButton.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct GardeClic : testing::Test {
    GardeClic() {
        Bouton = new TVqbsSkinButton(&Fenetre);
        Bouton->setText(QStringLiteral("Mettre en service"));
        Bouton->move(10, 10);
        Fenetre.resize(300, 100);
        Fenetre.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Fenetre));
    }
    // A double click as the window system gives it: two presses within the interval.
    void DoubleClic() {
        QTest::mouseDClick(Fenetre.windowHandle(), Qt::LeftButton, {}, Bouton->geometry().center());
        QApplication::processEvents();
    }
    QWidget Fenetre;
    TVqbsSkinButton* Bouton;
    int Executions = 0;
};

} // namespace

TEST_F(GardeClic, ADoubleClickOnAGuardedButtonActsOnce) {
    ConnecterClicGarde(Bouton, &Fenetre, [this] { ++Executions; });
    DoubleClic();
    EXPECT_EQ(Executions, 1);
    // A later click acts again.
    QTest::mouseClick(Bouton, Qt::LeftButton);
    EXPECT_EQ(Executions, 2);
}

TEST_F(GardeClic, AnUnguardedButtonActsTwiceOnADoubleClick) {
    // What the guard is for: the control's own double click presses it again.
    QObject::connect(Bouton, &QPushButton::clicked, &Fenetre, [this] { ++Executions; });
    DoubleClic();
    EXPECT_EQ(Executions, 2);
}

TEST_F(GardeClic, AClickDuringTheRunDoesNothing) {
    // The run lets events through, as a box's loop does: the click that comes meanwhile is dropped.
    ConnecterClicGarde(Bouton, &Fenetre, [this] {
        ++Executions;
        Bouton->click();
    });
    Bouton->click();
    EXPECT_EQ(Executions, 1);
    TGardeClic garde;
    EXPECT_TRUE(garde.Executer([&] { EXPECT_FALSE(garde.Executer([] {})) << "nested"; }));
    EXPECT_FALSE(garde.EnCours());
    // An action that raises leaves the guard free.
    EXPECT_THROW(garde.Executer([] { throw std::runtime_error("échec"); }), std::runtime_error);
    EXPECT_TRUE(garde.Executer([] {}));
}
