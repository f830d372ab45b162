// Group boxes hand their Enabled down to what they hold and stop at a container that hands it
// on itself, and draw their frame closed; frames' lifecycle events.

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqCheckBoxGroupBox.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqFrame.h"
#include "ui/controls/VqGroupBox.h"
#include "ui/tests/UiEssai.h"

#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Disabled explicitly (not only through a disabled parent).
bool Desactive(QWidget* AControl) { return AControl->testAttribute(Qt::WA_ForceDisabled); }

// A group box holding an edit, a plain panel with a check box disabled on its own, and a
// nested group box with a check box disabled on its own.
struct Groupes : testing::Test {
    Groupes() {
        Edit = new QLineEdit(&Groupe);
        auto* panneau = new QWidget(&Groupe);
        Panneau = panneau;
        CaseDuPanneau = new TVqSkinCheckBox(panneau);
        CaseDuPanneau->setEnabled(false);
        Imbrique = new TVqSkinGroupBox(&Groupe);
        CaseImbriquee = new TVqSkinCheckBox(Imbrique);
        AutreCase = new TVqSkinCheckBox(Imbrique);
        AutreCase->setEnabled(false);
        Groupe.SetSurActivation([this](QWidget* ASender) {
            ++Activations;
            EnfantsActifsALActivation = Edit->isEnabled() && CaseDuPanneau->isEnabled();
            EXPECT_EQ(ASender, &Groupe);
        });
    }
    TVqSkinGroupBox Groupe;
    QLineEdit* Edit;
    QWidget* Panneau;
    TVqSkinCheckBox* CaseDuPanneau;
    TVqSkinGroupBox* Imbrique;
    TVqSkinCheckBox* CaseImbriquee;
    TVqSkinCheckBox* AutreCase;
    int Activations = 0;
    bool EnfantsActifsALActivation = false;
};

} // namespace

TEST_F(Groupes, DisablingDisablesEveryDescendantAndEnablingEnablesThemAll) {
    Groupe.setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(Edit), Panneau, static_cast<QWidget*>(CaseDuPanneau),
                       static_cast<QWidget*>(Imbrique), static_cast<QWidget*>(CaseImbriquee)})
        EXPECT_TRUE(Desactive(w)) << "disabled explicitly, not only through its parent";
    EXPECT_EQ(Activations, 0) << "SurActivation fires when enabling only";
    Groupe.setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Edit), Panneau, static_cast<QWidget*>(CaseDuPanneau),
                       static_cast<QWidget*>(Imbrique), static_cast<QWidget*>(CaseImbriquee), static_cast<QWidget*>(AutreCase)})
        EXPECT_TRUE(w->isEnabled()) << "even a control disabled on its own before";
    EXPECT_EQ(Activations, 1);
    EXPECT_TRUE(EnfantsActifsALActivation) << "after the children were enabled";
}

TEST_F(Groupes, ThePropagationStopsAtAContainerThatHandsItOnItself) {
    Imbrique->SetGestionActivation(false);
    Groupe.setEnabled(false);
    EXPECT_TRUE(Desactive(Imbrique));
    EXPECT_FALSE(Desactive(CaseImbriquee)) << "the nested box's content is its own business";
    EXPECT_FALSE(CaseImbriquee->isEnabled()) << "though disabled through its parent";
    Groupe.setEnabled(true);
    EXPECT_TRUE(Imbrique->isEnabled());
    EXPECT_TRUE(CaseImbriquee->isEnabled());
    EXPECT_FALSE(AutreCase->isEnabled()) << "disabled on its own inside a box that hands nothing down";
    EXPECT_TRUE(CaseDuPanneau->isEnabled()) << "a plain panel does not stop it";

    Groupe.SetGestionActivation(false);
    Edit->setEnabled(false);
    Groupe.setEnabled(false);
    Groupe.setEnabled(true);
    EXPECT_FALSE(Edit->isEnabled()) << "without GestionActivation only the box itself changes";
}

TEST(GroupBox, TheBorderLeavesRoomForTheRoundedFrame) {
    TVqSkinGroupBox g;
    g.SetBorderWidth(2);
    EXPECT_EQ(g.BorderWidth(), 3) << "1 + round(8 x 0.3)";
    EXPECT_EQ(g.contentsMargins().top(), 3 + g.HauteurTitre()) << "the caption's band";
    g.SetBorderWidth(12);
    EXPECT_EQ(g.BorderWidth(), 12);
}

TEST(GroupBox, ItsFrameIsClosedOnItsFourSidesWhateverItsSize) {
    TVqCustomGroupBox g;
    g.SetCaption(QStringLiteral("Options"));
    const QColor bordure = VersQColor(JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1);
    for (const QSize taille : {QSize(120, 60), QSize(257, 131), QSize(600, 45)}) {
        g.resize(taille);
        const QImage image = g.grab().toImage();
        const int milieu = (g.HauteurTitre() / 2 + 3 + taille.height()) / 2;
        EXPECT_EQ(image.pixelColor(0, milieu), bordure) << taille.width() << " left";
        EXPECT_EQ(image.pixelColor(taille.width() - 1, milieu), bordure) << taille.width() << " right";
        EXPECT_EQ(image.pixelColor(taille.width() / 2, taille.height() - 1), bordure) << taille.width() << " bottom";
    }
}

TEST(Frames, LifecycleEventsInOrder) {
    TVqbsSkinData skin;
    skin.ChargerPeau(CheminPeauStandard);
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    std::vector<std::string> evenements;
    QWidget forme;
    {
        TVqSkinFrame frame(&forme, &skin, [&](TVqSkinFrame& AFrame) {
            AFrame.setObjectName(QStringLiteral("Messagerie"));
            new QLineEdit(&AFrame);
            AFrame.OnLoaded = [&] { evenements.push_back("chargée"); };
            AFrame.OnCreate = [&] { evenements.push_back("créée"); };
            AFrame.OnPostInitSkinData = [&](TVqbsSkinData* S) {
                EXPECT_EQ(S, &skin);
                evenements.push_back("skin");
            };
            AFrame.OnShowingChanged = [&] { evenements.push_back("montrée"); };
            AFrame.OnDestroy = [&] { evenements.push_back("détruite"); };
        });
        EXPECT_TRUE(frame.objectName().isEmpty()) << "two frames of one kind live on one form";
        EXPECT_EQ(frame.palette().color(QPalette::Window), VersQColor(skin.SkinJeuxCouleurs().CouleurLight));
        forme.show();
        frame.hide();
    }
    EXPECT_EQ(evenements, (std::vector<std::string>{"chargée", "skin", "créée", "montrée", "montrée", "détruite"}));

    TVqSkinFrame vide(&forme);
    EXPECT_EQ(vide.size(), QSize(320, 240)) << "no layout: the default size";
    EXPECT_EQ(TVqCustomFrame::FormeOuFrameProprietaire(new QWidget(&vide)), &vide);
}

TEST(Frames, ASkinFoundUpTheParentsWhenPlaced) {
    TVqbsSkinData skin;
    skin.ChargerPeau(CheminPeauStandard);
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    TFormeEssai forme;
    forme.SetVqSkinData(&skin);
    int appliquee = 0;
    TVqSkinFrame frame(nullptr, [&](TVqSkinFrame& AFrame) { AFrame.OnPostInitSkinData = [&](TVqbsSkinData*) { ++appliquee; }; });
    EXPECT_EQ(appliquee, 0);
    frame.setParent(&forme);
    EXPECT_EQ(appliquee, 1);
    EXPECT_EQ(frame.GetVqSkinData(), &skin);
}

TEST(CheckBoxGroupBox, ACaptionWiderThanTheFrameIsCutWholeInTheHint) {
    TVqCustomCheckBoxGroupBox g;
    g.resize(160, 80);
    g.show();
    g.SetCaption(QStringLiteral("Gestion de l'emploi du temps à la semaine et des absences"));
    TVqCustomCheckBox* c = g.CaseACocher();
    EXPECT_EQ(g.Caption(), QStringLiteral("Gestion de l'emploi du temps à la semaine et des absences"));
    EXPECT_TRUE(c->Caption().endsWith(u'…')) << c->Caption().toStdString();
    EXPECT_FALSE(c->CaptionCoupee());
    EXPECT_LE(c->geometry().right(), g.width() - g.BorderWidth());
    EXPECT_EQ(c->toolTip(), g.Caption());
    g.resize(500, 80);
    EXPECT_EQ(c->Caption(), g.Caption());
    EXPECT_TRUE(c->toolTip().isEmpty());
    c->setToolTip(QStringLiteral("Droits de la catégorie"));
    g.resize(480, 80);
    EXPECT_EQ(c->toolTip(), QStringLiteral("Droits de la catégorie")) << "a hint of the owner's stays";
}
