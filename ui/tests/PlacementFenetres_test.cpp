// Window placements kept per user: written and read back, malformed values ignored, a window
// now outside the desktop placed by its default position.

#include "ui/shell/PlacementFenetres.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace placement_essai {

struct TMagasinEssai : IMagasinPlacements {
    std::map<std::pair<QString, QString>, QString> Valeurs;
    QString Lire(const QString& ACle, const QString& ANom) override {
        auto it = Valeurs.find({ACle, ANom});
        return it == Valeurs.end() ? QString() : it->second;
    }
    void Ecrire(const QString& ACle, const QString& ANom, const QString& AValeur) override { Valeurs[{ACle, ANom}] = AValeur; }
};

TEST(PlacementFenetres, SavedAndRestoredOrPlacedByDefault) {
    EXPECT_EQ(TextePlacement(false, QRect(30, 20, 200, 100)), QStringLiteral("0;20;30;120;230"));
    bool maximise = true;
    QRect r;
    // Malformed, or out of what a window can be: the sums of a rectangle would overflow.
    for (const char* mauvais : {"0;20;30;120", "0;20;30;120;230;1", "0;20;x;120;230", "0,20,30,120,230",
                                "0;0;-2147483648;10;2147483647", "1;-2147483648;0;2147483647;10",
                                "0;0;16777216;10;16777217", "0;0;-16777215;10;16777215", "0;20;30;10;230",
                                "0;20;230;120;30"})
        EXPECT_FALSE(LirePlacement(QString::fromLatin1(mauvais), maximise, r)) << mauvais;
    ASSERT_TRUE(LirePlacement(QStringLiteral("1;-16777215;-16777215;-16777200;-16777000"), maximise, r));
    EXPECT_TRUE(maximise);
    EXPECT_EQ(r, QRect(-16777215, -16777215, 215, 15));

    TMagasinEssai magasin;
    QWidget fenetre;
    fenetre.setGeometry(40, 50, 300, 200);
    SauverPlacementFenetre(&magasin, &fenetre, QStringLiteral("TFormApercu"), {QStringLiteral("Impression")},
                           QStringLiteral("poLandscape"));
    EXPECT_EQ(magasin.Lire(QStringLiteral("Windows\\Impression"), QStringLiteral("TFormApercupoLandscape")),
              TextePlacement(false, QRect(40, 50, 300, 200)));

    QWidget autre;
    autre.resize(300, 200);
    EXPECT_TRUE(RestaurerPlacementFenetre(&magasin, &autre, QStringLiteral("TFormApercu"), ppCentreEcran,
                                          {QStringLiteral("Impression")}, QStringLiteral("poLandscape")));
    EXPECT_EQ(autre.geometry(), QRect(40, 50, 300, 200));

    // Outside the desktop now: centred on the screen instead.
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    magasin.Ecrire(QStringLiteral("Windows"), QStringLiteral("TFormEleves"),
                   TextePlacement(false, QRect(ecran.right() - 10, 10, 300, 200)));
    QWidget eleves;
    eleves.resize(300, 200);
    EXPECT_FALSE(RestaurerPlacementFenetre(&magasin, &eleves, QStringLiteral("TFormEleves"), ppCentreEcran));
    EXPECT_EQ(eleves.pos(), QPoint(ecran.left() + (ecran.width() - 300) / 2, ecran.top() + (ecran.height() - 200) / 2));
    EXPECT_FALSE(RestaurerPlacementFenetre(nullptr, &eleves, QStringLiteral("TFormEleves"), ppCentreEcran));

    // A value that overflowed a rectangle's sums: the window at its default place, on the screen.
    magasin.Ecrire(QStringLiteral("Windows"), QStringLiteral("TFormDebord"),
                   QStringLiteral("0;0;-2147483648;10;2147483647"));
    QWidget debord;
    debord.resize(300, 200);
    EXPECT_FALSE(RestaurerPlacementFenetre(&magasin, &debord, QStringLiteral("TFormDebord"), ppCentreEcran));
    EXPECT_TRUE(ecran.contains(debord.geometry())) << debord.geometry().x() << "," << debord.geometry().y();
}

// Maximised, its normal rectangle now outside the desktop: maximised again, and restored within it.
TEST(PlacementFenetres, AMaximisedWindowOutsideTheDesktopComesBackWithin) {
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    TMagasinEssai magasin;
    magasin.Ecrire(QStringLiteral("Windows"), QStringLiteral("TFormLoin"),
                   TextePlacement(true, QRect(ecran.right() + 5000, -9000, ecran.width() * 3, 400)));
    QWidget loin;
    loin.resize(300, 200);
    EXPECT_TRUE(RestaurerPlacementFenetre(&magasin, &loin, QStringLiteral("TFormLoin"), ppAucune));
    EXPECT_TRUE(loin.isMaximized());
    loin.showNormal();
    EXPECT_TRUE(ecran.contains(loin.geometry())) << loin.geometry().x() << "," << loin.geometry().y() << " "
                                                 << loin.geometry().width() << "x" << loin.geometry().height();
}

} // namespace placement_essai
