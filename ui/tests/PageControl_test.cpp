// The page control: the tab's shape, the colours of disabled tabs, its own scroll arrows and the
// sheets' border.

#include "ui/controls/VqbsSkinPageControl.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

TEST(PageControl, ATabHasAQuarterCircleTopRightCornerOnly) {
    const QPainterPath forme = TVqbsSkinPageControl::FormeOnglet(60, 20, 7);
    for (const QPointF p : {QPointF(0.5, 0.5), QPointF(0.5, 19.5), QPointF(59.5, 19.5), QPointF(52.5, 0.5),
                            QPointF(59.5, 7.5)})
        EXPECT_TRUE(forme.contains(p)) << p.x() << "," << p.y();
    EXPECT_FALSE(forme.contains(QPointF(59.5, 0.5))) << "the rounded corner";
    EXPECT_FALSE(forme.contains(QPointF(58.5, 1.5)));
}

TEST(PageControl, ScrollArrowsWhileTheTabsOverflowAndNeverOnSeveralLines) {
    TVqbsSkinPageControl pages;
    pages.resize(400, 120);
    for (int i = 0; i < 3; ++i) pages.addTab(new TVqbsSkinTabSheet, QStringLiteral("Onglet %1").arg(i));
    pages.show();
    QApplication::processEvents();
    EXPECT_FALSE(pages.FlechesVisibles());
    for (int i = 3; i < 12; ++i) pages.addTab(new TVqbsSkinTabSheet, QStringLiteral("Onglet %1").arg(i));
    QApplication::processEvents();
    EXPECT_TRUE(pages.FlechesVisibles());
    // Shown again wide enough, the arrows go while Qt shows the control's children from a copy
    // of their list: their panel is hidden, not deleted (it was read there after its deletion,
    // and the main window crashed now and then on showing a page).
    pages.hide();
    pages.resize(3000, 120);
    pages.show();
    QApplication::processEvents();
    EXPECT_FALSE(pages.FlechesVisibles());
    pages.resize(400, 120);
    QApplication::processEvents();
    EXPECT_TRUE(pages.FlechesVisibles());
    pages.SetMultiLine(true);
    EXPECT_FALSE(pages.FlechesVisibles());
}

TEST(PageControl, DisablingASheetGivesItsTabTheDisabledColour) {
    TVqbsSkinPageControl pages;
    auto* a = new TVqbsSkinTabSheet;
    auto* b = new TVqbsSkinTabSheet;
    pages.addTab(a, QStringLiteral("A"));
    pages.addTab(b, QStringLiteral("B"));
    const TColor normal = pages.CouleurTexteOnglet(1, false);
    b->setEnabled(false);
    EXPECT_NE(pages.CouleurTexteOnglet(1, false), normal);
    EXPECT_EQ(pages.CouleurTexteOnglet(1, false), JeuCouleurs(JeuCouleursDefaut).CouleurFoncee);
    EXPECT_FALSE(pages.TexteOngletGras(1, true)) << "a disabled tab is not hot";
}

TEST(PageControl, ASheetsBorderLeavesRoomForTheRoundedFrame) {
    TVqbsSkinPageControl pages;
    auto* feuille = new TVqbsSkinTabSheet;
    pages.addTab(feuille, QStringLiteral("A"));
    feuille->SetBorderWidth(0);
    EXPECT_EQ(feuille->BorderWidth(), 4) << "2 + round(7 x 0.3)";
    feuille->SetBorderWidth(10);
    EXPECT_EQ(feuille->BorderWidth(), 10);
}
