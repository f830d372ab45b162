// Recolouring of pictures through colour correspondences, on small pictures.

#include "foundation/graphics/BitmapChangeColor.h"
#include "ui/controls/CouleursQt.h"

#include <QColor>
#include <QImage>

#include "ui/tests/UiEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage Ligne(const std::vector<TColor>& ACouleurs) {
    QImage image(int(ACouleurs.size()), 1, QImage::Format_RGB32);
    for (size_t i = 0; i < ACouleurs.size(); ++i) image.setPixelColor(int(i), 0, VersQColor(ACouleurs[i]));
    return image;
}

TColor Pixel(const QImage& AImage, int x) { return DepuisQColor(AImage.pixelColor(x, 0)); }

double Valeur(TColor c) {
    double h, s, v;
    TUtilitairesCouleur::RGBtoHSV(c, h, s, v);
    return v;
}

} // namespace

TEST(BitmapChangeColor, ExactMatchesTakeTheirTargetAndOthersTheTargetHue) {
    TBitmapChangeColor changeur;
    changeur.AjouterCouleursEnCorrespondance(Rvb(80, 160, 40), Rvb(40, 80, 160));
    QImage image = Ligne({Rvb(80, 160, 40), Rvb(120, 200, 80), Rvb(255, 0, 255), Rvb(100, 100, 100), 0, Rvb(255, 255, 255)});
    ASSERT_TRUE(ChangerImage(changeur, image));
    EXPECT_EQ(Pixel(image, 0), Rvb(40, 80, 160));
    const TColor clair = Pixel(image, 1);
    double h, s, v;
    TUtilitairesCouleur::RGBtoHSV(clair, h, s, v);
    EXPECT_NEAR(h, 220, 1) << "the target's hue";
    EXPECT_GT(v, Valeur(Rvb(40, 80, 160))) << "lighter stays lighter";
    EXPECT_EQ(Pixel(image, 2), Rvb(255, 0, 255)) << "transparent colour";
    EXPECT_EQ(Pixel(image, 3), Rvb(100, 100, 100)) << "grey";
    EXPECT_EQ(Pixel(image, 4), 0) << "black";
    EXPECT_EQ(Pixel(image, 5), Rvb(255, 255, 255)) << "white";
    EXPECT_EQ(changeur.CouleurAssociee(Rvb(120, 200, 80)), clair) << "computed colours are remembered";

    QImage seconde = Ligne({Rvb(120, 200, 80), Rvb(80, 160, 40)});
    ASSERT_TRUE(ChangerImage(changeur, seconde));
    EXPECT_EQ(Pixel(seconde, 0), clair);
}

TEST(BitmapChangeColor, GreysAndUnlistedColoursOnRequest) {
    TBitmapChangeColor gris;
    gris.FIgnoreGris = false;
    gris.AjouterCouleursEnCorrespondance(Rvb(200, 200, 200), Rvb(200, 100, 50));
    QImage image = Ligne({Rvb(100, 100, 100)});
    ASSERT_TRUE(ChangerImage(gris, image));
    EXPECT_NE(Pixel(image, 0), Rvb(100, 100, 100)) << "grey mapped through the curves";

    TBitmapChangeColor seul;
    seul.FChangeSeulementCouleursDuJeuDeCouleur = true;
    seul.AjouterCouleursEnCorrespondance(Rvb(80, 160, 40), Rvb(40, 80, 160));
    QImage deux = Ligne({Rvb(80, 160, 40), Rvb(120, 200, 80)});
    ASSERT_TRUE(ChangerImage(seul, deux));
    EXPECT_EQ(Pixel(deux, 0), Rvb(40, 80, 160));
    EXPECT_EQ(Pixel(deux, 1), Rvb(120, 200, 80)) << "not listed";

    TBitmapChangeColor noir;
    noir.AjouterCouleursEnCorrespondance(Rvb(80, 160, 40), Rvb(1, 1, 1));
    noir.AjouterCouleursEnCorrespondance(Rvb(80, 160, 40), 0);
    EXPECT_EQ(noir.CouleurAssociee(Rvb(80, 160, 40)), 0) << "a black target removes the source";
}

// The shades of a picture keep their order from light to dark under a set's correspondences.
TEST(BitmapChangeColor, LightToDarkOrderIsKept) {
    TBitmapChangeColor changeur;
    const TColor olive[] = {Rvb(254, 255, 229), Rvb(214, 217, 141), Rvb(175, 179, 62), Rvb(99, 102, 10)};
    const TColor azur[] = {Rvb(230, 242, 255), Rvb(161, 193, 230), Rvb(63, 133, 212), Rvb(0, 99, 212)};
    for (int i = 0; i < 4; ++i) changeur.AjouterCouleursEnCorrespondance(olive[i], azur[i]);
    std::vector<TColor> degrade;
    for (int v = 250; v >= 60; v -= 10) degrade.push_back(Rvb(v, v, v / 3));
    QImage image = Ligne(degrade);
    ASSERT_TRUE(ChangerImage(changeur, image));
    for (int x = 1; x < image.width(); ++x)
        EXPECT_LE(Valeur(Pixel(image, x)), Valeur(Pixel(image, x - 1))) << "pixel " << x;
}

TEST(BitmapChangeColor, FourthByteAndEmptyPictures) {
    TBitmapChangeColor changeur;
    changeur.AjouterCouleursEnCorrespondance(Rvb(80, 160, 40), Rvb(40, 80, 160));
    TypeCouleurRGB pixels[2] = {{40, 160, 80, 77}, {100, 100, 100, 77}};
    TImagePixels image{pixels, 2, 1};
    ASSERT_TRUE(changeur.ChangeImage(image));
    EXPECT_EQ(pixels[0].Reserved, 0) << "changed";
    EXPECT_EQ(pixels[1].Reserved, 77) << "unchanged";
    TImagePixels vide{pixels, 0, 1};
    EXPECT_FALSE(changeur.ChangeImage(vide));

    // Through a QImage the fourth byte is alpha, and is kept.
    QImage transparente(1, 1, QImage::Format_ARGB32);
    transparente.setPixelColor(0, 0, QColor(80, 160, 40, 128));
    ASSERT_TRUE(ChangerImage(changeur, transparente));
    EXPECT_EQ(transparente.pixelColor(0, 0), QColor(40, 80, 160, 128));
    QImage nulle;
    EXPECT_FALSE(ChangerImage(changeur, nulle));
    EXPECT_TRUE(nulle.isNull());
}
