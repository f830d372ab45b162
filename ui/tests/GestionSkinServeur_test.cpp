// The graphical server's skins: each holds its named pictures, drawn from the program's
// resources, and they follow the skin's colour set with their transparent ground kept.

#include "ui/controls/VqGraphicType.h"
#include "ui/shell/GestionSkinServeurGraphique.h"

#include <gtest/gtest.h>

namespace {

TEST(GestionSkinServeur, ChaqueSkinPorteSesImages) {
    ComPtr<TGestionSkinServeurGraphiqueTlx> gestion = TGestionSkin::Creer<TGestionSkinServeurGraphiqueTlx>();
    for (int32_t numero : {0, 1}) {
        const QStringList noms = TGestionSkinServeurGraphiqueTlx::NomsImagesSkin(numero);
        for (const QString& nom : noms) {
            const QImage* image = gestion->GetImage(nom, numero);
            ASSERT_NE(image, nullptr) << qPrintable(nom) << " in skin " << numero;
            // Not the small stand-in given for a missing resource.
            EXPECT_GT(image->width(), 2) << qPrintable(nom);
        }
    }
    EXPECT_EQ(TGestionSkinServeurGraphiqueTlx::NomsImagesSkin(0).size(), 13);
    EXPECT_EQ(TGestionSkinServeurGraphiqueTlx::NomsImagesSkin(1).size(), 30);
    EXPECT_TRUE(TGestionSkinServeurGraphiqueTlx::NomsImagesSkin(2).isEmpty());
    EXPECT_NE(gestion->GetImage(QStringLiteral("SystemeParametres"), 0), nullptr);
    EXPECT_EQ(gestion->GetImage(QStringLiteral("SystemeListe"), 1), nullptr);
    EXPECT_NE(gestion->GetImage(QStringLiteral("ImpPaysage6TLXVertical"), 1), nullptr);
    EXPECT_EQ(gestion->GetImage(QStringLiteral("Impportrait1TLX"), 0), nullptr);
    // The tool pictures come with every skin.
    EXPECT_NE(gestion->GetImage(QStringLiteral("MonsieurFiche"), 0), nullptr);

    // A bitmap: its ground is the library's transparent fuchsia, which a change of set leaves.
    const QImage* curseur = gestion->GetImage(QStringLiteral("TriCurseur"), 1);
    ASSERT_NE(curseur, nullptr);
    EXPECT_EQ(curseur->pixelColor(0, 0), QColor(0xFF, 0x00, 0xFF));
    const QColor pointe = curseur->pixelColor(4, 4);
    gestion->SetJeuCouleurs(1, JeuCouleurs(JeuCouleursCaramel));
    curseur = gestion->GetImage(QStringLiteral("TriCurseur"), 1);
    EXPECT_EQ(curseur->pixelColor(0, 0), QColor(0xFF, 0x00, 0xFF));
    EXPECT_NE(curseur->pixelColor(4, 4), pointe) << "the set's shades follow the skin";
}

} // namespace
