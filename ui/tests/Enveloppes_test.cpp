// The wrappers of Qt's controls and the popup menus.

#include "foundation/graphics/UtilitairesCouleur.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinControles.h"

#include "ui/tests/UiEssai.h"

#include <gtest/gtest.h>

namespace {

struct Enveloppes : testing::Test {
    Enveloppes() {
        Skin.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
        Skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
        Forme.SetVqSkinData(&Skin);
        Forme.resize(300, 200);
    }
    TVqbsSkinData Skin;
    TFormeEssai Forme;
};

TColor Teinte(const QImage& AImage, const QRect& AZone) {
    QImage zone = AImage.copy(AZone);
    return CouleurDominante(zone);
}

} // namespace

TEST_F(Enveloppes, AWrapperTakesTheFormsSkinAndItsRegionAtFirstShow) {
    auto* panneau = new TVqbsSkinPanel(&Forme);
    panneau->resize(100, 30);
    EXPECT_EQ(panneau->GetVqSkinData(), nullptr);
    Forme.show();
    EXPECT_EQ(panneau->GetVqSkinData(), &Skin);
    EXPECT_FALSE(panneau->mask().isEmpty());
    EXPECT_FALSE(panneau->mask().contains(QPoint(0, 0))) << "rounded corner";
    panneau->ResetSkinData(false);
    EXPECT_TRUE(panneau->mask().isEmpty()) << "no skin: no region";
}

TEST_F(Enveloppes, GaugeRecoloursItsOwnCopyFromThePreviousColour) {
    auto* jauge = new TVqbsSkinGauge(&Forme);
    Forme.show();
    const QImage skin = *Skin.ImageSkin(QStringLiteral("jauge"));
    const QRect progression = Skin.Objet(QStringLiteral("gauge")).Rect(QStringLiteral("progression"));
    const TColor vert = Teinte(jauge->ImageProgression(), progression);
    double h, s, v;
    TUtilitairesCouleur::RGBtoHSV(vert, h, s, v);
    EXPECT_NEAR(h, 120, 2) << "the default colour: green";
    EXPECT_EQ(*Skin.ImageSkin(QStringLiteral("jauge")), skin) << "the skin's picture is untouched";
    jauge->SetVqCouleur(0xD27320);
    TUtilitairesCouleur::RGBtoHSV(Teinte(jauge->ImageProgression(), progression), h, s, v);
    EXPECT_NEAR(h, 212, 3) << "blue";
    const QImage bleue = jauge->ImageProgression();
    jauge->SetVqCouleur(0xD27320);
    EXPECT_EQ(jauge->ImageProgression(), bleue) << "the same colour again does nothing";
    jauge->SetVqCouleur(vert);
    TUtilitairesCouleur::RGBtoHSV(Teinte(jauge->ImageProgression(), progression), h, s, v);
    EXPECT_NEAR(h, 120, 3) << "from the previous colour";
}

TEST(VqbsSkinPanelEdit, LendsItsInsideToAnEditor) {
    TVqbsSkinPanelEdit panneau;
    panneau.resize(100, 20);
    EXPECT_EQ(panneau.GetRectEdition(), QRect(2, 1, 96, 18));
    EXPECT_TRUE(panneau.font().bold());
}

TEST_F(Enveloppes, SkinnedMenuTakesTheSetsColours) {
    auto* ancre = new TVqbsSkinPanel(&Forme);
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(20));
    ancre->SetVqSkinData(&Skin);
    TVqSkinPopupMenu menu(ancre);
    ASSERT_TRUE(menu.PrendreCouleursSkin());
    EXPECT_EQ(menu.SelectedColor, JeuCouleurs(20).CouleurFoncee);
    EXPECT_EQ(menu.SeparatorColor, JeuCouleurs(20).CouleurFoncee);
    EXPECT_EQ(menu.SelectedBorderColor, JeuCouleurs(20).CouleurMoyen1);
    EXPECT_EQ(menu.BarWidth, 10);
    double h, s, l, h0, s0, l0;
    TUtilitairesCouleur::RGBtoHSL(menu.Color, h, s, l);
    TUtilitairesCouleur::RGBtoHSL(JeuCouleurs(20).CouleurLight, h0, s0, l0);
    EXPECT_LT(l, l0) << "a darker start than the lightest shade";
    menu.Degrade = false;
    menu.PrendreCouleursSkin();
    EXPECT_EQ(menu.Color, JeuCouleurs(20).CouleurMoyen1);
    // A menu that pops up for no control takes the skin it was given, else the built-in one:
    // never its own black on dark green.
    TVqSkinPopupMenu orphelin;
    EXPECT_FALSE(orphelin.PrendreCouleursSkin());
    EXPECT_EQ(orphelin.SelectedColor, TVqbsSkinData::Standard().SkinJeuxCouleurs().CouleurFoncee);
    orphelin.SetSkinData(&Skin);
    orphelin.Degrade = false;
    EXPECT_FALSE(orphelin.PrendreCouleursSkin());
    EXPECT_EQ(orphelin.Color, JeuCouleurs(20).CouleurMoyen1);
}

TEST(VqPopupMenu, TitlesSizesAndPlacement) {
    TVqPopupMenu menu;
    QAction* titre = menu.AjouterElement(QStringLiteral("Édition"));
    QAction* couper = menu.AjouterElement(QStringLiteral("&Couper"), [] {});
    QAction* separateur = menu.AjouterElement(QStringLiteral("-"));
    EXPECT_TRUE(TVqPopupMenu::EstTitre(titre)) << "no action, no sub-menu";
    EXPECT_FALSE(TVqPopupMenu::EstTitre(couper));
    EXPECT_TRUE(TVqPopupMenu::EstSeparateur(separateur));
    EXPECT_EQ(menu.TailleElement(titre).height(), 21 + 4) << "the first item is 4 taller";
    EXPECT_EQ(menu.TailleElement(couper).height(), 21);
    EXPECT_FALSE(menu.OwnerDraw() == false);
    menu.SetOwnerDraw(false);
    EXPECT_TRUE(menu.OwnerDraw());
    EXPECT_TRUE(TMenuUtilitaires::IsLastMenuVisible(&menu, separateur));
    EXPECT_FALSE(TMenuUtilitaires::IsLastMenuVisible(&menu, couper));
    EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(&menu), 2);

    const QRect ecran(0, 0, 800, 600);
    const int largeur = menu.sizeHint().width();
    EXPECT_EQ(menu.PositionPopup(QPoint(790, 100), ecran), QPoint(790, 100)) << "left to Qt by default";
    menu.PositionnementLikeBarMenu = true;
    EXPECT_EQ(menu.PositionPopup(QPoint(790, 100), ecran), QPoint(800 - largeur, 100)) << "ends at the right edge";
    EXPECT_EQ(menu.PositionPopup(QPoint(10, 100), ecran), QPoint(10, 100));

    // Painted: the title centred, no selected colours on it.
    menu.setActiveAction(titre);
    menu.adjustSize();
    const QImage image = menu.grab().toImage();
    EXPECT_NE(image.pixelColor(image.width() / 2, 12), VersQColor(menu.SelectedColor));
}

// The flat menu's rounded outline is its window's shape: no corner shows black on a display
// without compositing.
TEST(VqPopupMenu, TheRoundedOutlineIsTheWindowsShape) {
    TVqPopupMenu menu;
    menu.AjouterElement(QStringLiteral("&Couper"), [] {});
    menu.resize(120, 60);
    menu.show();
    const QRegion forme = menu.mask();
    EXPECT_TRUE(forme.contains(QPoint(0, 0))) << "the square corner";
    EXPECT_FALSE(forme.contains(QPoint(119, 59)));
    EXPECT_FALSE(forme.contains(QPoint(0, 59)));
    EXPECT_TRUE(forme.contains(QPoint(60, 30)));
    menu.hide();
    menu.FlatMenu = false;
    menu.resize(130, 60);
    menu.show();
    EXPECT_TRUE(menu.mask().isEmpty());
    menu.hide();
}
