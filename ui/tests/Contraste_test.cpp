// The contrast of texts on their backgrounds: the ratio as the accessibility guidelines measure
// it, the text colour chosen for a background that varies, and the project's own colour pairs of
// the standard skin (the colour sets and the defaults of the library's controls are not the
// project's choice) at 4.5 at least.

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqbsSkinData.h"

#include <QColor>

#include <gtest/gtest.h>

TEST(Contraste, TheRatioOfTheGuidelines) {
    EXPECT_DOUBLE_EQ(RapportContraste(clBlack, clWhite), 21.0);
    EXPECT_DOUBLE_EQ(RapportContraste(clWhite, clBlack), 21.0) << "whichever is the text";
    EXPECT_DOUBLE_EQ(RapportContraste(0x336699, 0x336699), 1.0);
    EXPECT_NEAR(RapportContraste(0x777777, clWhite), 4.48, 0.01) << "the grey just under the threshold";
    EXPECT_NEAR(RapportContraste(clBlack, 0x008000), 4.09, 0.01) << "the menus' own default, black on dark green";
}

TEST(Contraste, TheTextColourOfAVaryingBackgroundAlwaysReads) {
    for (int r = 0; r <= 255; r += 15)
        for (int v = 0; v <= 255; v += 15)
            for (int b = 0; b <= 255; b += 15) {
                const TColor fond = DepuisQColor(QColor(r, v, b));
                const TColor texte = TexteNoirOuBlanc(fond);
                ASSERT_TRUE(texte == clBlack || texte == clWhite);
                ASSERT_GE(RapportContraste(texte, fond), 4.5) << r << "," << v << "," << b;
            }
    EXPECT_EQ(TexteNoirOuBlanc(0x0000FF), clBlack) << "black on pure red reads better than white";
    EXPECT_EQ(TexteNoirOuBlanc(0x800080), clWhite);
}

TEST(Contraste, TheProjectsOwnPairsOfTheStandardSkin) {
    const TVqbsSkinData& skin = TVqbsSkinData::Standard();
    const auto couleur = [&](const char* AObjet, const char* AClef) {
        return DepuisQColor(skin.Objet(QString::fromLatin1(AObjet)).Couleur(QString::fromLatin1(AClef)));
    };
    QColor titre;
    skin.Objet(QStringLiteral("message")).Police(QStringLiteral("policeTitre"), &titre);
    ASSERT_TRUE(titre.isValid());
    const struct {
        const char* Nom;
        TColor Texte, Fond;
    } paires[] = {
        {"edit text", couleur("edit", "texte"), couleur("edit", "fond")},
        {"gauge text on its bar", couleur("gauge", "texte"), couleur("gauge", "couleur")},
        {"information title", DepuisQColor(titre), couleur("message", "titreInformation")},
        {"confirmation title", DepuisQColor(titre), couleur("message", "titreConfirmation")},
        {"assistant title", DepuisQColor(titre), couleur("message", "titreAssistant")},
        {"message text", clBlack, couleur("message", "fond")},
        {"list hint", clBlack, couleur("liste", "bulle")},
    };
    for (const auto& p : paires) EXPECT_GE(RapportContraste(p.Texte, p.Fond), 4.5) << p.Nom;
}
