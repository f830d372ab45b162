// The administration window gallery renders every picture it names (what they show is for a
// person to look at, through scripts/screenshots).

#include "ui/galerie/Galerie.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(GalerieC87, WritesEachPicture) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(RendreGalerieC87(dossier.path()));
    for (const char* nom : {"fenetre-sans-base", "menu-debut-1", "menu-debut-3", "menu-charge-1",
                            "menu-charge-4", "apropos", "dialogue-repertoire"}) {
        const QImage image(dossier.filePath(QString::fromLatin1(nom) + QStringLiteral(".png")));
        EXPECT_FALSE(image.isNull()) << nom;
        EXPECT_GT(image.width(), 400) << nom;
    }
}
