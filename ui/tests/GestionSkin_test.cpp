// The skin manager: the catalogue of colour sets, the numbered skins and their chosen sets,
// forms created already skinned, and a change of set recolouring an open form and its children.

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/formes/VqFormArrondie.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

struct GestionSkin : testing::Test {
    ComPtr<TGestionSkinOutils> Gestion = TGestionSkin::Creer<TGestionSkinOutils>();
    TJeuxCouleurs Jeu(const char16_t* ANom) {
        TJeuxCouleurs jeu;
        EXPECT_TRUE(Gestion->ChercherJeuCouleurs(ANom, jeu)) << ToUtf8(ANom);
        return jeu;
    }
};

} // namespace

TEST_F(GestionSkin, TheCatalogueIsSortedByNameAndLookedUpWithoutCase) {
    ASSERT_EQ(Gestion->NombreJeuxCouleurs(), 21);
    const char16_t* noms[] = {u"Amande", u"Ardoise", u"Azur",     u"Banquise", u"Bleuet",   u"Bonbon",   u"Caramel",
                              u"Chamois", u"Chocolat", u"Fraise", u"Givré",    u"Iris",     u"Mandarine", u"Mauve",
                              u"Menthe", u"Noisette", u"Olive",   u"Prairie",  u"Souris",   u"Tomette",  u"Violette"};
    for (int i = 0; i < 21; ++i) EXPECT_EQ(Gestion->NomJeuCouleurs(i), noms[i]) << i;
    EXPECT_EQ(Gestion->NomJeuCouleurs(21), u"");
    TJeuxCouleurs jeu;
    Gestion->JeuCouleurs(21, jeu);
    EXPECT_EQ(jeu.Nom, u"Souris") << "beyond the end";
    EXPECT_THROW(Gestion->JeuCouleurs(-1, jeu), EListError);
    ASSERT_TRUE(Gestion->ChercherJeuCouleurs(u"caramel", jeu));
    EXPECT_EQ(jeu.Nom, u"Caramel");
    EXPECT_EQ(jeu.CouleurLight, TColor(0xF2F9FF));
    EXPECT_FALSE(Gestion->ChercherJeuCouleurs(u"Turquoise", jeu));
    EXPECT_TRUE(jeu.EstVide());
}

TEST_F(GestionSkin, TheSkinsTheirChosenSetsAndTheirBounds) {
    TJeuxCouleurs jeu;
    Gestion->GetJeuCouleursChoisi(0, jeu);
    EXPECT_EQ(jeu.Nom, u"Caramel");
    Gestion->GetJeuCouleursSkin(1, jeu);
    EXPECT_EQ(jeu.Nom, u"Souris");
    EXPECT_EQ(Gestion->GetSkinDataParDefaut(), Gestion->GetSkinData(1));
    Gestion->SetJeuCouleurs(1, Jeu(u"Menthe"));
    Gestion->GetJeuCouleursChoisi(1, jeu);
    EXPECT_EQ(jeu.Nom, u"Menthe");
    try {
        Gestion->GetSkinData(2);
        ADD_FAILURE() << "accepted";
    } catch (const EArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"Argument hors limites");
    }
    EXPECT_THROW(Gestion->GetSkinData(-1), EArgumentOutOfRangeException);
    // A skin never given a set.
    struct TGestionTrois : TGestionSkinOutils {
        void InitialiserSkins() override {
            TGestionSkinOutils::InitialiserSkins();
            RemplacerSkinData(2, CreerSkinData());
        }
    };
    ComPtr<TGestionTrois> trois = TGestionSkin::Creer<TGestionTrois>();
    EXPECT_THROW(trois->GetJeuCouleursChoisi(2, jeu), EListError);
    trois->GetJeuCouleursSkin(2, jeu);
    EXPECT_EQ(jeu.Nom, u"Olive") << "the reference set: its pictures as drawn";
    ASSERT_TRUE(trois->GetImage(QStringLiteral("CroixPourFermetureFenetre"), 2)) << "the tools' pictures";
    EXPECT_EQ(trois->GetImage(QStringLiteral("Inconnue"), 2), nullptr);
    // In the reference set a picture is the program's own.
    trois->SetJeuCouleurs(0, Jeu(u"Olive"));
    EXPECT_EQ(trois->GetBitmapRecolore(QStringLiteral("MonsieurFiche"), 0, false),
              CreerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, QStringLiteral("MonsieurFiche")));
    EXPECT_NE(trois->GetBitmapRecolore(QStringLiteral("MonsieurFiche"), 1, false),
              CreerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, QStringLiteral("MonsieurFiche")));
}

TEST_F(GestionSkin, FormsAreCreatedSkinnedAndAChangeOfSetRecoloursThemAndTheirChildren) {
    std::unique_ptr<QWidget> fiche(
        Gestion->CreerFiche(ChercherClasseFenetre(QStringLiteral("tvqskinformarrondie")), nullptr, 1));
    auto* forme = dynamic_cast<TVqSkinFormArrondie*>(fiche.get());
    ASSERT_TRUE(forme);
    forme->SetFermer(true);
    EXPECT_EQ(forme->GetVqSkinData(), Gestion->GetSkinData(1));
    auto* caseACocher = new TVqSkinCheckBox(forme->Client());
    auto* radio = new TVqSkinRadioButton(forme->Client());
    forme->show();
    QApplication::processEvents();
    const TJeuxCouleurs souris = Jeu(u"Souris");
    EXPECT_EQ(caseACocher->CouleurCoche(), souris.CouleurFoncee);
    const QImage croix = forme->PanelTitre()->BoutonStandard(TVqCustomPanelTitre::bsFermer)->Image();

    const TJeuxCouleurs bleuet = Jeu(u"Bleuet");
    Gestion->SetJeuCouleurs(1, bleuet);
    EXPECT_EQ(forme->Color(), bleuet.CouleurLight);
    EXPECT_EQ(forme->Arrondi().GetCouleurBordure().CouleurActive(), bleuet.CouleurFoncee);
    EXPECT_EQ(forme->PanelTitre()->Color(), bleuet.CouleurFoncee);
    EXPECT_EQ(caseACocher->CouleurCoche(), bleuet.CouleurFoncee);
    EXPECT_EQ(radio->CouleurCoche(), bleuet.CouleurFoncee);
    EXPECT_NE(forme->PanelTitre()->BoutonStandard(TVqCustomPanelTitre::bsFermer)->Image(), croix)
        << "the band's buttons in the new colours";

    // The window colour event recolours skin 1 without recording a choice.
    Gestion->ChangementJeuCouleursFenetre(souris);
    EXPECT_EQ(forme->Color(), souris.CouleurLight);
    TJeuxCouleurs choisi;
    Gestion->GetJeuCouleursChoisi(1, choisi);
    EXPECT_EQ(choisi.Nom, u"Bleuet");

    QWidget simple;
    EXPECT_THROW(Gestion->AppliquerSkin(&simple, 1), EInvalidCast);
    EXPECT_THROW(Gestion->AppliquerSkin(forme, 5), EArgumentOutOfRangeException);
}

TEST_F(GestionSkin, TheMenusGradientEndsStayNearTheLightAndMiddleShades) {
    const TJeuxCouleurs jeu = Jeu(u"Souris");
    const TColor debut = TGestionSkin::CouleurDegradeMenu(jeu.CouleurLight, false);
    const TColor fin = TGestionSkin::CouleurDegradeMenu(jeu.CouleurMoyen1, true);
    for (const auto& [obtenue, proche] : {std::pair{debut, jeu.CouleurLight}, std::pair{fin, jeu.CouleurMoyen1}})
        for (int octet = 0; octet < 3; ++octet)
            EXPECT_LE(std::abs(int((obtenue >> (8 * octet)) & 0xFF) - int((proche >> (8 * octet)) & 0xFF)), 1);
}
