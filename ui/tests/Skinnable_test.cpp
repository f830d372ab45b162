// Skin data flowing through the control tree.

#include "ui/controls/Skinnable.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VclListe.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QWidget>

#include "ui/tests/UiEssai.h"

#include <gtest/gtest.h>

namespace {

struct ArbreSkin : testing::Test {
    ArbreSkin() {
        Skin.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
        Autre.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
        auto* cadre = new QWidget(&Forme); // not skinnable: looked through
        Case = new TVqSkinCheckBox(cadre);
        Edit = new TVqbsSkinEdit(cadre);
        Panneau = new TVqbsSkinPanel(&Forme);
        Dedans = new TVqSkinCheckBox(Panneau);
    }
    TVqbsSkinData Skin, Autre;
    TFormeEssai Forme;
    TVqSkinCheckBox* Case;
    TVqbsSkinEdit* Edit;
    TVqbsSkinPanel* Panneau;
    TVqSkinCheckBox* Dedans;
};

} // namespace

TEST_F(ArbreSkin, AFormsSkinReachesEveryChildWithoutOne) {
    Panneau->SetVqSkinData(&Autre);
    ASSERT_EQ(Dedans->GetVqSkinData(), &Autre);
    Forme.SetVqSkinData(&Skin);
    EXPECT_EQ(Case->GetVqSkinData(), &Skin) << "through a plain container";
    EXPECT_EQ(Edit->GetVqSkinData(), &Skin);
    EXPECT_EQ(Panneau->GetVqSkinData(), &Autre) << "a child with its own keeps it";
    EXPECT_EQ(Dedans->GetVqSkinData(), &Autre) << "and its subtree is left to it";
}

TEST_F(ArbreSkin, LazyLookUpAtFirstShow) {
    TFormeEssai forme;
    forme.VqSkinInformations().SetVqSkinData(&Skin);
    auto* tard = new TVqbsSkinGauge(&forme); // placed after the skin was given
    EXPECT_EQ(tard->GetVqSkinData(), nullptr);
    forme.show();
    EXPECT_EQ(tard->GetVqSkinData(), &Skin);
    EXPECT_FALSE(tard->ImageProgression().isNull()) << "the gauge took its copy of the picture";
}

TEST_F(ArbreSkin, NullResetsTheChildrenButAWrapperDoesNotHandItOn) {
    Forme.SetVqSkinData(&Skin);
    ASSERT_EQ(Dedans->GetVqSkinData(), &Skin);
    Forme.SetVqSkinData(nullptr);
    EXPECT_EQ(Case->GetVqSkinData(), nullptr);
    EXPECT_EQ(Edit->GetVqSkinData(), nullptr);
    EXPECT_EQ(Panneau->GetVqSkinData(), nullptr);
    EXPECT_EQ(Dedans->GetVqSkinData(), &Skin) << "the wrapper's holder does not hand null down";
}

TEST_F(ArbreSkin, InitialisationEvents) {
    int propres = 0, enveloppes = 0;
    Case->SetOnInitialiseSkinData([&](TVqbsSkinData*) { ++propres; });
    Edit->SetOnInitialiseSkinData([&](TVqbsSkinData*) { ++enveloppes; });
    for (int i = 0; i < 2; ++i) {
        Case->SetVqSkinData(&Skin);
        Edit->SetVqSkinData(&Skin);
    }
    Case->SetVqSkinData(nullptr);
    Edit->SetVqSkinData(nullptr);
    EXPECT_EQ(propres, 1) << "once for the same value, never for null";
    EXPECT_EQ(enveloppes, 2) << "every non-null value";
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(3));
    Case->SetVqSkinData(&Skin);
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(14));
    EXPECT_EQ(propres, 3) << "and again when the skin's set changes";
}

TEST_F(ArbreSkin, ASkinGoneIsForgotten) {
    {
        TVqbsSkinData passager;
        Case->SetVqSkinData(&passager);
    }
    EXPECT_EQ(Case->GetVqSkinData(), nullptr);
}

TEST_F(ArbreSkin, TheSkinsSetColoursTheCheckBox) {
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(3));
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(20));
    Case->SetVqSkinData(&Skin);
    EXPECT_EQ(Case->CouleurCoche(), JeuCouleurs(20).CouleurFoncee);
    EXPECT_EQ(Case->CouleurEnfoncement(), JeuCouleurs(20).CouleurMoyen1);
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(6));
    EXPECT_EQ(Case->CouleurCoche(), JeuCouleurs(6).CouleurFoncee) << "every control at once";
}

// Window mode names the windows' skin: what is made without skin data (a form of its own, its
// lists, a title band) then paints in it, as the boxes given it do, rather than in the library's.
TEST_F(ArbreSkin, WhatHasNoSkinPaintsInTheSkinTheWindowsName) {
    Skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursGris));
    EXPECT_EQ(&TOutilSkinnable::SkinPourDessin(Case), &TVqbsSkinData::Standard());
    TVqbsSkinData::DefinirParDefaut(&Skin);
    EXPECT_EQ(&TOutilSkinnable::SkinPourDessin(Case), &Skin);
    {
        TVqSkinListe liste;
        EXPECT_EQ(liste.Liste()->FixedColor(), JeuCouleurs(JeuCouleursGris).CouleurLight);
    }
    TVqbsSkinData::DefinirParDefaut(nullptr);
    EXPECT_EQ(&TOutilSkinnable::SkinPourDessin(Case), &TVqbsSkinData::Standard());
    TVqSkinListe propre;
    EXPECT_NE(propre.Liste()->FixedColor(), JeuCouleurs(JeuCouleursGris).CouleurLight) << "the list's own again";
}
