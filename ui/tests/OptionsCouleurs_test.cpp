// The colour options: a colour set and the colour-blind mode chosen in one window reach every
// open window through the skin manager, are kept in the settings store and come back after a
// restart.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/registry/Registre.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/OptionsCouleurs.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/formes/VqFormArrondie.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TOptionsComptees : public TOptionsCouleurs {
public:
    TOptionsComptees() : TOptionsCouleurs(false) {}
    void Appliquer() override {
        ++Applications;
        TOptionsCouleurs::Appliquer();
    }
    int Applications = 0;
};

struct OptionsCouleurs : testing::Test {
    OptionsCouleurs() {
        DefinirDossierRegistre(Dossier.path().toStdU16String());
        Demarrer();
        DeclarerVarianteDaltonien(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    }
    ~OptionsCouleurs() override {
        Arreter();
        DefinirModeDaltonien(false);
        DefinirDossierRegistre(u"");
    }
    // What the window mode's start does.
    void Demarrer() {
        Gestion = TGestionSkin::Creer<TGestionSkinOutils>();
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, Gestion.get());
        Options = std::make_unique<TOptionsComptees>();
        TSingletonDictionnaireExtensions::AjouterExtension(IOptionsCouleurs::IID, Options.get());
        OptionsFenetres::Appliquer(OptionsFenetres::Lire());
    }
    void Arreter() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsCouleurs::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
        Options.reset();
        Gestion = nullptr;
        DefinirModeDaltonien(false);
    }
    std::unique_ptr<QWidget> Fiche() {
        return std::unique_ptr<QWidget>(
            Gestion->CreerFiche(ChercherClasseFenetre(QStringLiteral("tvqskinformarrondie")), nullptr, 1));
    }
    QTemporaryDir Dossier;
    ComPtr<TGestionSkinOutils> Gestion;
    std::unique_ptr<TOptionsComptees> Options;
};

TEST_F(OptionsCouleurs, UnChoixRecoloreLesAutresFenetresEtSurvitAuRedemarrage) {
    EXPECT_EQ(OptionsFenetres::Lire(), OptionsFenetres::TChoix{});
    auto reglages = Fiche();
    auto autre = Fiche();
    auto* formeAutre = dynamic_cast<TVqSkinFormArrondie*>(autre.get());
    ASSERT_NE(formeAutre, nullptr);
    reglages->show();
    autre->show();
    TJeuxCouleurs azur;
    ASSERT_TRUE(Gestion->ChercherJeuCouleurs(u"Azur", azur));

    OptionsFenetres::Choisir({u"Azur", true});
    EXPECT_EQ(formeAutre->Color(), azur.CouleurLight);
    EXPECT_TRUE(Gestion->GetSkinData(0)->SkinJeuxCouleurs().MemesCouleurs(azur));
    EXPECT_TRUE(ModeDaltonien());
    EXPECT_TRUE(Options->GetModeDaltonien());
    EXPECT_EQ(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge")).pixelColor(8, 12),
              CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("DaltonienVerrouRouge")).pixelColor(8, 12));

    reglages.reset();
    autre.reset();
    Arreter();
    EXPECT_FALSE(ModeDaltonien());
    Demarrer();
    EXPECT_TRUE(ModeDaltonien());
    EXPECT_TRUE(Gestion->GetSkinData(1)->SkinJeuxCouleurs().MemesCouleurs(azur));
    auto apres = Fiche();
    EXPECT_EQ(dynamic_cast<TVqSkinFormArrondie*>(apres.get())->Color(), azur.CouleurLight);
}

TEST_F(OptionsCouleurs, MemeModeSansEffetEtJeuInconnuIgnore) {
    const int avant = Options->Applications;
    Options->SetModeDaltonien(false);
    EXPECT_EQ(Options->Applications, avant);
    Options->SetModeDaltonien(true);
    EXPECT_EQ(Options->Applications, avant + 1);
    Options->SetModeDaltonien(true);
    EXPECT_EQ(Options->Applications, avant + 1);

    const TJeuxCouleurs avantJeu = Gestion->GetSkinData(1)->SkinJeuxCouleurs();
    OptionsFenetres::Appliquer({u"Inexistant", false});
    EXPECT_TRUE(Gestion->GetSkinData(1)->SkinJeuxCouleurs().MemesCouleurs(avantJeu));
    EXPECT_FALSE(ModeDaltonien());
}

} // namespace
