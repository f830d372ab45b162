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
    for (const char* mauvais : {"0;20;30;120", "0;20;30;120;230;1", "0;20;x;120;230", "0,20,30,120,230"})
        EXPECT_FALSE(LirePlacement(QString::fromLatin1(mauvais), maximise, r)) << mauvais;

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
}

} // namespace placement_essai
