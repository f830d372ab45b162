// The program's pictures from the resources, their colour-blind variants and the text written
// on them.

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqGraphicType.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(VqGraphicType, ColourBlindVariantsByClassAndName) {
    const QImage ordinaire = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    ASSERT_EQ(ordinaire.size(), QSize(16, 16));
    DeclarerVarianteDaltonien(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    EXPECT_TRUE(ExisteVarianteDaltonien(TClasseGraphique::VqPngImage, QStringLiteral("verrourouge")));
    EXPECT_FALSE(ExisteVarianteDaltonien(TClasseGraphique::Bitmap, QStringLiteral("VerrouRouge"))) << "key holds the class";
    EXPECT_EQ(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge")), ordinaire)
        << "flag off";
    DefinirModeDaltonien(true);
    const QImage daltonien = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    const QImage bitmap = CreerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, QStringLiteral("VerrouRouge"));
    const QImage nonDeclaree = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("Valider"));
    DefinirModeDaltonien(false);
    EXPECT_NE(daltonien, ordinaire);
    EXPECT_EQ(daltonien.pixelColor(8, 12), CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage,
                                                                         QStringLiteral("DaltonienVerrouRouge"))
                                               .pixelColor(8, 12));
    EXPECT_EQ(bitmap.pixelColor(8, 12), ordinaire.pixelColor(8, 12)) << "no variant for the bitmap class";
    EXPECT_EQ(nonDeclaree.size(), QSize(64, 16));
}

TEST(VqGraphicType, MissingPicturesArePlaceholdersAndBitmapsAreOpaque) {
    const QImage absente = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("Absente"));
    EXPECT_EQ(absente.size(), QSize(2, 2));
    EXPECT_EQ(CreerGraphiqueDepuisRessource(TClasseGraphique::JPEGImage, QStringLiteral("Absente")).size(), QSize(2, 2));
    EXPECT_TRUE(CreerGraphiqueDepuisRessource(TClasseGraphique::Autre, QStringLiteral("Valider")).isNull());
    const QImage bitmap = CreerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, QStringLiteral("VerrouRouge"));
    EXPECT_FALSE(bitmap.hasAlphaChannel());
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(255, 0, 255)) << "transparent parts show the fuchsia";
}

TEST(VqGraphicType, QtPicturesOfTheLibraryShowItsFuchsiaAsTransparent) {
    const QImage bitmap = CreerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, QStringLiteral("VerrouRouge"));
    const QImage png = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    const QImage icone = IconeGraphique(bitmap).pixmap(bitmap.size()).toImage();
    ASSERT_EQ(icone.size(), bitmap.size());
    int fuchsia = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const bool transparent = bitmap.pixelColor(x, y) == QColor(255, 0, 255);
            fuchsia += transparent;
            EXPECT_EQ(icone.pixelColor(x, y).alpha(), transparent ? 0 : 255) << x << "," << y;
            if (!transparent) {
                EXPECT_EQ(icone.pixelColor(x, y).rgb(), bitmap.pixelColor(x, y).rgb()) << x << "," << y;
            }
        }
    EXPECT_GT(fuchsia, 0);
    // A picture with its own transparency keeps it; another colour can be named.
    EXPECT_EQ(PixmapGraphique(png).toImage().pixelColor(0, 0).alpha(), png.pixelColor(0, 0).alpha());
    QImage blanc(2, 2, QImage::Format_RGB32);
    blanc.fill(Qt::white);
    EXPECT_EQ(ImageMasquee(blanc, clWhite).pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(ImageMasquee(blanc).pixelColor(1, 1), QColor(Qt::white));
}

TEST(VqGraphicType, TextWrittenInTheMiddleAndPicturesCentred) {
    TTraitementImageEcriture ecriture(TClasseGraphique::VqPngImage, QStringLiteral("Valider"), QStringLiteral("8"),
                                      QStringLiteral("Arial"), 8, 0x0000FF, {fsBold});
    const QImage ecrite = ecriture.Traitement();
    const QImage vierge = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("Valider"));
    ASSERT_EQ(ecrite.size(), vierge.size());
    int rouges = 0;
    for (int y = 0; y < ecrite.height(); ++y)
        for (int x = 0; x < ecrite.width(); ++x) {
            const QColor c = ecrite.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                ++rouges;
                EXPECT_GT(x, 20) << "centred";
                EXPECT_LT(x, 44);
            }
        }
    EXPECT_GT(rouges, 0);
    // The text went on the caller's copy: the picture read again (the one kept) has none.
    for (int y = 0; y < vierge.height(); ++y)
        for (int x = 0; x < vierge.width(); ++x) {
            const QColor c = vierge.pixelColor(x, y);
            ASSERT_FALSE(c.alpha() > 0 && c.red() > 200 && c.green() < 80 && c.blue() < 80) << x << "," << y;
        }

    QImage toile(20, 20, QImage::Format_RGB32);
    toile.fill(Qt::white);
    QImage point(2, 2, QImage::Format_RGB32);
    point.fill(Qt::black);
    {
        QPainter p(&toile);
        DessinerGraphiqueCentre(point, p, QRect(0, 0, 10, 20));
    }
    EXPECT_EQ(toile.pixelColor(4, 9), QColor(Qt::black));
    EXPECT_EQ(toile.pixelColor(3, 9), QColor(Qt::white));
    EXPECT_EQ(InitTransparentBitmap(point, 0xFF00FF).size(), QSize(2, 2));
}
