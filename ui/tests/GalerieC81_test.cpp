// The second gallery renders every picture it names (what they show is for a person to look
// at, through scripts/screenshots).

#include "ui/galerie/Galerie.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(GalerieC81, WritesEachPicture) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(RendreGalerieC81(dossier.path()));
    for (const char* nom : {"calendrier-olive", "date-ouverte-olive", "onglets", "groupes", "liste", "calendrier-bleuet",
                            "date-ouverte-bleuet"}) {
        const QImage image(dossier.filePath(QString::fromLatin1(nom) + QStringLiteral(".png")));
        EXPECT_FALSE(image.isNull()) << nom;
        EXPECT_GT(image.width(), 200) << nom;
    }
}
