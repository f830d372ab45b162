// The skin: its file, its fonts, its registered images and the recolouring to a colour set.

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqbsSkinData.h"

#include <QImage>

#include "ui/tests/UiEssai.h"

#include <gtest/gtest.h>

namespace {



// A skin given the reference set, as the skin manager gives it after loading.
struct SkinReference : testing::Test {
    SkinReference() {
        Skin.ChargerPeau(CheminPeauStandard);
        Skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    }
    QImage Bouton() { return *Skin.ImageSkin(QStringLiteral("bouton")); }
    TVqbsSkinData Skin;
};

} // namespace

TEST(VqbsSkinData, ReadsItsElementsAndRefusesBrokenFiles) {
    TVqbsSkinData skin;
    EXPECT_FALSE(skin.PeauChargee());
    skin.ChargerPeau(CheminPeauStandard);
    ASSERT_NE(skin.ObjetSkin(QStringLiteral("button")), nullptr);
    EXPECT_EQ(skin.Objet(QStringLiteral("button")).Rect(QStringLiteral("normal")), QRect(0, 0, 75, 26));
    ASSERT_NE(skin.ImageSkin(QStringLiteral("bouton")), nullptr);
    EXPECT_EQ(skin.ObjetSkin(QStringLiteral("absent")), nullptr);
    EXPECT_THROW(skin.Objet(QStringLiteral("absent")), EPeauInvalide);
    EXPECT_THROW(skin.Objet(QStringLiteral("button")).Rect(QStringLiteral("absente")), EPeauInvalide);
    EXPECT_THROW(skin.Objet(QStringLiteral("button")).Rect(QStringLiteral("police")), EPeauInvalide);
    EXPECT_THROW(skin.ChargerPeau(QStringLiteral(":/tlx/peaux/introuvable.peau")), EPeauInvalide);
    for (const char* texte : {"cle = valeur\n", "[ouverte\n", "[a]\nsans egal\n"})
        EXPECT_THROW(LirePeau(QString::fromUtf8(texte), QStringLiteral("essai")), EPeauInvalide) << texte;
    const auto objets = LirePeau(QStringLiteral("# commentaire\n[a]\ncouleur = #102030\n"), QStringLiteral("essai"));
    EXPECT_EQ(objets.at(QStringLiteral("a")).Couleur(QStringLiteral("couleur")), QColor(16, 32, 48));
}

TEST(VqbsSkinData, DefaultFonts) {
    TVqbsSkinData skin;
    const QFont& titre = skin.GetPolice(3);
    EXPECT_EQ(titre.family(), QStringLiteral("Arial"));
    EXPECT_EQ(titre.pointSize(), 8);
    EXPECT_TRUE(titre.bold());
    EXPECT_EQ(skin.CouleurPolice(3), QColor(Qt::white));
    EXPECT_FALSE(skin.GetPolice(0).bold());
    EXPECT_FALSE(skin.CouleurPolice(6).isValid()) << "the font's own colour";
    EXPECT_EQ(&skin.GetPolice(130), &skin.GetPolice(2)) << "positions modulo 128";
}

TEST_F(SkinReference, TheFirstSetChangesNothingAndLaterOnesStartFromIt) {
    const QImage origine = Bouton();
    TVqbsSkinData neuve;
    neuve.ChargerPeau(CheminPeauStandard);
    neuve.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    EXPECT_EQ(*neuve.ImageSkin(QStringLiteral("bouton")), origine) << "first set: nothing recoloured";

    Skin.SetSkinJeuxCouleurs(JeuCouleurs(14));
    const QImage direct = Bouton();
    EXPECT_NE(direct, origine);
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(9));
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(14));
    EXPECT_EQ(Bouton(), direct) << "set 9 then 14 is set 14 directly";
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    EXPECT_EQ(Bouton(), origine) << "back to the pictures as loaded";
}

TEST_F(SkinReference, AGreySetRecoloursGreysToo) {
    // The disabled picture of the button is grey; a grey target set maps it as well.
    const QRect inactif = Skin.Objet(QStringLiteral("button")).Rect(QStringLiteral("inactif"));
    const QColor avant = Bouton().pixelColor(inactif.center());
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(14));
    EXPECT_EQ(Bouton().pixelColor(inactif.center()), avant) << "a coloured set leaves greys";
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursDefaut));
    EXPECT_NE(Bouton().pixelColor(inactif.center()), avant);
}

TEST_F(SkinReference, MaskPicturesKeepTheirColours) {
    QImage masque = Bouton();
    Skin.ImagesSkin().push_back({QStringLiteral("bouton_Mask"), masque});
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(14));
    EXPECT_EQ(Skin.ImagesSkin().back().Image, masque);
    EXPECT_NE(Bouton(), masque);
}

TEST_F(SkinReference, RegisteredImagesFollowEveryChange) {
    const QImage verrou = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("Valider"));
    ASSERT_EQ(verrou.size(), QSize(64, 16));
    Skin.EnregistrerImage(verrou, QStringLiteral("Valider"), false, nullptr);
    Skin.EnregistrerImage(QImage(1, 1, QImage::Format_ARGB32), QStringLiteral("valider"), false, nullptr);
    EXPECT_EQ(*Skin.ChercherImage(QStringLiteral("VALIDER")), verrou) << "first of the name, any case";
    EXPECT_EQ(Skin.ChercherImage(QStringLiteral("jamais")), nullptr);

    Skin.SetSkinJeuxCouleurs(JeuCouleurs(20));
    const QImage azur = *Skin.ChercherImage(QStringLiteral("Valider"));
    EXPECT_NE(azur, verrou);
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(6));
    EXPECT_NE(*Skin.ChercherImage(QStringLiteral("Valider")), azur);
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(20));
    EXPECT_EQ(*Skin.ChercherImage(QStringLiteral("Valider")), azur);

    // Registered after the first set: recoloured at once when asked, and kept for later changes.
    Skin.EnregistrerImage(verrou, QStringLiteral("Tard"), true, nullptr);
    EXPECT_EQ(*Skin.ChercherImage(QStringLiteral("Tard")), azur);
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    EXPECT_EQ(*Skin.ChercherImage(QStringLiteral("Tard")), verrou);
}

// Reloading the registered images shows a change of the colour-blind option.
TEST_F(SkinReference, ReloadedImagesFollowTheColourBlindOption) {
    const QImage ordinaire = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    Skin.EnregistrerImage(ordinaire, QStringLiteral("VerrouRouge"), false, nullptr);
    DeclarerVarianteDaltonien(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    DefinirModeDaltonien(true);
    Skin.RechargerImages();
    DefinirModeDaltonien(false);
    const QImage* rechargee = Skin.ChercherImage(QStringLiteral("VerrouRouge"));
    ASSERT_NE(rechargee, nullptr);
    EXPECT_EQ(rechargee->pixelColor(8, 12),
              CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("DaltonienVerrouRouge"))
                  .pixelColor(8, 12));
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(9));
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    EXPECT_EQ(Skin.ChercherImage(QStringLiteral("VerrouRouge"))->pixelColor(8, 12), rechargee->pixelColor(8, 12))
        << "the reloaded picture is the one later sets start from";
}
