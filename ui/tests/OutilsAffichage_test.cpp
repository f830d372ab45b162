// The drawing and sizing helpers of the controls.

#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

TEST(VqEcrireTexte, TruncateShortensFromTheEnd) {
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(10);
    const QFontMetrics m(police);
    const QString mot = QStringLiteral("Bonjour");
    const int uneLettre = m.horizontalAdvance(QStringLiteral("B..."));
    QString t = mot;
    TVqEcrireTexte::Truncate(t, &m, uneLettre + 1, QStringLiteral("..."));
    EXPECT_EQ(t, QStringLiteral("B..."));
    t = mot;
    TVqEcrireTexte::Truncate(t, &m, 0, QStringLiteral("..."));
    EXPECT_EQ(t, QString());
    t = mot;
    TVqEcrireTexte::Truncate(t, &m, 2, QStringLiteral("..."));
    EXPECT_EQ(t, mot) << "even one letter and the suffix do not fit";
    t = mot;
    TVqEcrireTexte::Truncate(t, &m, m.horizontalAdvance(mot) + 1, QStringLiteral("..."));
    EXPECT_EQ(t, mot);
    EXPECT_EQ(TVqEcrireTexte::DoublerEperluette(QStringLiteral("A&B")), QStringLiteral("A&&B"));
    EXPECT_EQ(TVqEcrireTexte::SansMnemonique(QStringLiteral("&Fichier && co")), QStringLiteral("Fichier & co"));
}

TEST(VqEcrireTexte, TheSignsAfterASpaceNeverStartALine) {
    const QString nb(QChar(0x00A0));
    EXPECT_EQ(TVqEcrireTexte::EspacesInsecables(QStringLiteral("Voulez-vous déconnecter « Martin » ? Oui : non ; fin !")),
              QStringLiteral("Voulez-vous déconnecter «") + nb + QStringLiteral("Martin") + nb + QStringLiteral("»") + nb +
                  QStringLiteral("? Oui") + nb + QStringLiteral(": non") + nb + QStringLiteral("; fin") + nb + QStringLiteral("!"));
    EXPECT_EQ(TVqEcrireTexte::EspacesInsecables(QStringLiteral(" ?")), nb + QStringLiteral("?"));
    EXPECT_EQ(TVqEcrireTexte::EspacesInsecables(QStringLiteral("a b")), QStringLiteral("a b"));
}

TEST(VqEcrireTexte, TruncatePathKeepsTheRootAndTheLastFolderAsLongAsItCan) {
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(10);
    const QFontMetrics m(police);
    const QString chemin = QStringLiteral("C:\\Programmes\\Veltrane\\Sauvegardes\\base.tlx");
    EXPECT_EQ(TVqEcrireTexte::TruncatePath(chemin, &m, 10000, u'\\'), chemin);
    QString precedent = chemin;
    bool vuAutourDuDernier = false;
    for (int largeur = m.horizontalAdvance(chemin) - 1; largeur > 0; largeur -= 4) {
        const QString court = TVqEcrireTexte::TruncatePath(chemin, &m, largeur, u'\\');
        ASSERT_TRUE(court.startsWith(QStringLiteral("C:\\"))) << qPrintable(court) << " never loses its root";
        ASSERT_TRUE(court.contains(QStringLiteral("..."))) << qPrintable(court);
        ASSERT_LE(court.size(), precedent.size());
        if (court.endsWith(QStringLiteral("...\\Sauvegardes\\base.tlx")) && court.size() > 30) vuAutourDuDernier = true;
        precedent = court;
    }
    EXPECT_TRUE(vuAutourDuDernier) << "the last folder and the file name stay while characters before go";
    EXPECT_EQ(precedent, QStringLiteral("C:\\...")) << "then those after it go too";
    EXPECT_EQ(TVqEcrireTexte::TruncatePath(QStringLiteral("/srv/tlx/var/sauvegardes/base.tlx"), &m, 60).left(1),
              QStringLiteral("/"));
}

TEST(DispositionBouton, GlyphAndTextPlaces) {
    const QRect r(0, 0, 100, 40); // cx 50, cy 20
    const struct {
        int Layout, Margin;
        QPoint Glyphe, Texte;
    } cas[] = {
        {0, -1, {24, 12}, {44, 15}}, {1, -1, {60, 12}, {24, 15}}, {2, -1, {42, 5}, {34, 25}},
        {3, -1, {42, 19}, {34, 5}},  {0, 5, {5, 12}, {25, 15}},   {1, 5, {79, 12}, {43, 15}},
        {2, 5, {42, 5}, {34, 25}},   {3, 5, {42, 19}, {34, 5}},
    };
    for (const auto& c : cas) {
        QPoint g(-1, -1), t(-1, -1);
        CalculerDispositionBouton(c.Layout, r, 16, 16, 32, 10, c.Margin, 4, g, t);
        EXPECT_EQ(g, c.Glyphe) << c.Layout << " " << c.Margin;
        EXPECT_EQ(t, c.Texte) << c.Layout << " " << c.Margin;
    }
    QPoint g(-1, -1), t(-1, -1);
    CalculerDispositionBouton(7, r, 16, 16, 32, 10, 0, 4, g, t);
    EXPECT_EQ(g, QPoint(-1, -1)) << "an unknown layout leaves them unset";
}

TEST(VqDessinerObjet, HatchingGradientAndDottedFrame) {
    QImage image(12, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    TVqDessinerObjet::DessinerHachures(image, QRect(0, 0, 12, 3), 2, 3, 0x000000);
    QString ligne;
    for (int x = 0; x < 12; ++x) ligne += image.pixelColor(x, 0) == QColor(Qt::black) ? u'#' : u'.';
    EXPECT_EQ(ligne, QStringLiteral("#...##...##.")) << "1 filled, then gaps of 3 and runs of 2";

    QImage degrade(100, 4, QImage::Format_RGB32);
    {
        QPainter p(&degrade);
        TVqDessinerObjet::DrawGradient(p, degrade.rect(), true, {0x0000FF, 0x00FF00, 0xFF0000});
        TVqDessinerObjet::DrawGradient(p, degrade.rect(), true, {0x000000}); // fewer than two: nothing
    }
    EXPECT_GT(degrade.pixelColor(50, 2).green(), 240) << "the middle colour at half the width";
    EXPECT_GT(degrade.pixelColor(0, 2).red(), 240);
    EXPECT_GT(degrade.pixelColor(99, 2).blue(), 240);

    QImage cadre(6, 4, QImage::Format_RGB32);
    cadre.fill(Qt::white);
    {
        QPainter p(&cadre);
        DessinerCadrePointille(p, QRect(0, 0, 4, 2), 0x000000, true);
        DessinerCadrePointille(p, QRect(0, 0, 0, 2), 0x000000, true);
    }
    EXPECT_EQ(cadre.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(cadre.pixelColor(1, 0), QColor(Qt::white));
    EXPECT_EQ(cadre.pixelColor(2, 0), QColor(Qt::black));
}

TEST(RegionControleSkin, CornerShapes) {
    QWidget w;
    w.resize(20, 10);
    const QRegion coupee = RegionControleSkin(w, 1);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(0, 8), QPoint(19, 2), QPoint(17, 9)})
        EXPECT_FALSE(coupee.contains(p)) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(2, 0), QPoint(1, 1), QPoint(16, 0), QPoint(18, 2), QPoint(10, 5)})
        EXPECT_TRUE(coupee.contains(p)) << p.x() << "," << p.y();
    EXPECT_FALSE(RegionControleSkin(w, 0).contains(QPoint(0, 0)));
    EXPECT_TRUE(RegionControleSkin(w, 0).contains(QPoint(10, 0)));
    EXPECT_EQ(RegionControleSkin(w, 4), QRegion(0, 0, 20, 10));
}

TEST(VqRetaillageObjet, ButtonsAndComboBoxesFitTheirText) {
    QPushButton bouton;
    const QString court = QStringLiteral("Ok");
    TVqRetaillageObjet::RetaillerBoutonPourTexte(bouton, court, true);
    const int w = TVqRetaillageObjet::LargeurTexteSelonPolice(bouton.font(), court);
    EXPECT_EQ(bouton.width(), std::max(w, 45) + 30);
    EXPECT_EQ(bouton.height(), 26);
    const QString long_ = QStringLiteral("Un texte bien plus long que le minimum");
    TVqRetaillageObjet::RetaillerBoutonPourTexte(bouton, long_, true);
    EXPECT_EQ(bouton.width(), TVqRetaillageObjet::LargeurTexteSelonPolice(bouton.font(), long_) + 30);
}
