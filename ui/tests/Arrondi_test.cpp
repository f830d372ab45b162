// Rounded corners: the shape, the mask of a rounded panel, and the radius and corners inherited
// and pushed down.

#include "ui/controls/VqCustomPanelArrondi.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

TEST(VqCustomArrondi, RegionOfTheDefaultCorners) {
    const TCoinsArrondis defaut{akBasGauche, akHautDroit, akBasDroit};
    const QRegion r = TVqCustomArrondi::CalculerRegion(QRect(0, 0, 100, 40), defaut, 8);
    EXPECT_TRUE(r.contains(QPoint(0, 0))) << "top left square";
    EXPECT_FALSE(r.contains(QPoint(99, 0)));
    EXPECT_FALSE(r.contains(QPoint(0, 39)));
    EXPECT_FALSE(r.contains(QPoint(99, 39)));
    EXPECT_FALSE(r.contains(QPoint(1, 38)));
    EXPECT_TRUE(r.contains(QPoint(8, 39))) << "the curve ends 8 pixels in";
    EXPECT_TRUE(r.contains(QPoint(50, 20)));
    EXPECT_TRUE(r.contains(QPoint(50, 0)));
    EXPECT_TRUE(r.contains(QPoint(0, 20)));

    // 10 x 10 with radius 8: 2r exceeds both sides, r becomes 10.
    const QRegion petit = TVqCustomArrondi::CalculerRegion(QRect(0, 0, 10, 10), {}, 8);
    EXPECT_TRUE(petit.contains(QPoint(0, 0)));
    EXPECT_TRUE(petit.contains(QPoint(9, 9))) << "no corner rounded: four squares";
    // The shape stays within the rectangle, its last column and row included: a frame drawn
    // along its edge is drawn on the control, on its four sides.
    const QRegion carres = TVqCustomArrondi::CalculerRegion(QRect(0, 0, 30, 30), {}, 8);
    EXPECT_TRUE(carres.contains(QPoint(29, 29)));
    EXPECT_FALSE(carres.contains(QPoint(30, 0)));
    for (const QRect& r : {QRect(0, 0, 100, 40), QRect(0, 11, 257, 90)}) {
        const QRegion forme = TVqCustomArrondi::CalculerRegion(r, defaut, 8);
        EXPECT_EQ(forme.boundingRect(), r);
        EXPECT_TRUE(forme.contains(QPoint(r.right(), r.center().y()))) << "right side";
        EXPECT_TRUE(forme.contains(QPoint(r.center().x(), r.bottom()))) << "bottom side";
    }
}

TEST(VqCustomPanelArrondi, ItsMaskExcludesTheCornersAndFollowsResizes) {
    QWidget fond;
    auto* panneau = new TVqPanelArrondi(&fond);
    panneau->setGeometry(10, 10, 100, 40);
    fond.resize(200, 100);
    fond.show();
    panneau->grab();
    QRegion masque = panneau->mask();
    EXPECT_FALSE(masque.contains(QPoint(99, 39)));
    EXPECT_TRUE(masque.contains(QPoint(0, 0)));
    EXPECT_TRUE(masque.contains(QPoint(50, 20)));
    panneau->resize(60, 60);
    panneau->grab();
    EXPECT_TRUE(panneau->mask().contains(QPoint(59, 30))) << "rebuilt after the resize";
    EXPECT_FALSE(panneau->mask().contains(QPoint(59, 59)));
}

// A panel wholly covered by an opaque child, as a list in its rounded frame: Qt paints the
// child and never the panel, so the mask cannot wait for the panel's own paint. Enlarged as a
// window is, the panel and what it holds are seen whole on the screen, not clipped to the
// shape of its former size.
TEST(VqCustomPanelArrondi, ItsMaskFollowsAResizeWithoutAPaintOfItsOwn) {
    QWidget fond;
    fond.setAutoFillBackground(true);
    fond.setPalette(QPalette(Qt::gray));
    auto* panneau = new TVqPanelArrondi(&fond);
    auto* contenu = new QWidget(panneau);
    contenu->setAutoFillBackground(true);
    contenu->setPalette(QPalette(Qt::green));
    panneau->setGeometry(10, 10, 200, 100);
    contenu->setGeometry(panneau->rect());
    contenu->hide(); // the panel first seen empty, as a list before it is filled
    fond.resize(500, 400);
    fond.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fond));
    QTest::qWait(20);
    contenu->show();
    QTest::qWait(20);
    ASSERT_TRUE(panneau->mask().contains(QPoint(100, 50)));
    ASSERT_FALSE(panneau->mask().contains(QPoint(199, 99))) << "the rounded corner of the first size";

    for (const QSize taille : {QSize(450, 360), QSize(120, 60), QSize(300, 300)}) {
        panneau->resize(taille);
        contenu->setGeometry(panneau->rect());
        QTest::qWait(20);
        const QRect r = panneau->rect();
        EXPECT_EQ(panneau->mask().boundingRect(), r) << taille.width() << "x" << taille.height();
        EXPECT_FALSE(panneau->mask().contains(r.bottomRight())) << "rounded at its new corner";
        const QImage ecran = fond.screen()->grabWindow(fond.winId()).toImage();
        const QPoint dedans = panneau->mapTo(&fond, QPoint(r.width() - 20, r.height() - 20));
        EXPECT_EQ(ecran.pixelColor(dedans), QColor(Qt::green)) << taille.width() << "x" << taille.height();
        const QPoint dehors = panneau->mapTo(&fond, QPoint(r.width() + 5, r.height() / 2));
        EXPECT_EQ(ecran.pixelColor(dehors), QColor(Qt::gray)) << "nothing left past its right side";
    }
}

TEST(VqCustomPanelArrondi, RadiusAndCornersAreInheritedAndPushedDown) {
    TVqPanelArrondi parent;
    QWidget* intermediaire = new QWidget(&parent); // not rounded: looked through
    auto* enfant = new TVqPanelArrondi(intermediaire);
    parent.SetRayonCourbure(12);
    EXPECT_EQ(enfant->GetRayonCourbure(), 12);
    EXPECT_TRUE(enfant->GetParentRayonCourbure());
    parent.SetCoinsArrondis({akHautGauche});
    EXPECT_EQ(enfant->GetCoinsArrondis(), TCoinsArrondis{akHautGauche});

    enfant->SetRayonCourbure(3);
    EXPECT_FALSE(enfant->GetParentRayonCourbure()) << "its own value ends the inheritance";
    parent.SetRayonCourbure(20);
    EXPECT_EQ(enfant->GetRayonCourbure(), 3);
    enfant->SetParentRayonCourbure(true);
    EXPECT_EQ(enfant->GetRayonCourbure(), 20) << "taken again from the ancestor";

    // A panel made apart takes the ancestor's values when told to inherit inside it.
    auto* nouveau = new TVqPanelArrondi;
    nouveau->SetRayonCourbure(5);
    nouveau->setParent(&parent);
    EXPECT_EQ(nouveau->GetRayonCourbure(), 5);
    nouveau->SetParentRayonCourbure(true);
    nouveau->SetParentCoinsArrondis(true);
    EXPECT_EQ(nouveau->GetRayonCourbure(), 20);
    EXPECT_EQ(nouveau->GetCoinsArrondis(), TCoinsArrondis{akHautGauche});
}

TEST(VqCustomArrondi, OutlineModeFramesOnlyWithABorder) {
    QWidget w;
    w.resize(40, 20);
    TVqCustomArrondi arrondi(&w);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QRegion region;
    {
        QPainter p(&image);
        arrondi.AppliquerArrondis(false, p, region, w.rect(), true);
    }
    EXPECT_TRUE(region.isEmpty()) << "no border: no region built";
    EXPECT_EQ(image.pixelColor(20, 0), QColor(Qt::white));
    arrondi.SetBordure(true);
    arrondi.GetCouleurBordure().SetCouleur(true, 0x0000FF);
    {
        QPainter p(&image);
        arrondi.AppliquerArrondis(false, p, region, w.rect(), true);
    }
    EXPECT_FALSE(region.isEmpty());
    EXPECT_TRUE(w.mask().isEmpty()) << "outline mode leaves the mask";
    EXPECT_EQ(image.pixelColor(20, 0), QColor(Qt::red)) << "framed in the enabled colour";
    EXPECT_EQ(image.pixelColor(20, 10), QColor(Qt::white));
    EXPECT_FALSE(arrondi.GetMAJRegion());
    arrondi.SetBordure(true);
    EXPECT_FALSE(arrondi.GetMAJRegion()) << "the same value changes nothing";
}
