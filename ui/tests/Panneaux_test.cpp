// The skinned panel, the bevelled panel and the label with margins.

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/TlxPanel.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqSkinPanel.h"
#include "ui/controls/VqSkinPanelArrondi.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/tests/UiEssai.h"

#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

QImage Rendu(QWidget& AControle) {
    QImage image(AControle.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    AControle.render(&image);
    return image;
}

TEST(SkinPanel, TakesItsSkinsLightColourAndHandsItsStateDownOnlyWhenAsked) {
    TVqbsSkinData skin;
    skin.ChargerPeau(CheminPeauStandard);
    skin.SetSkinJeuxCouleurs(JeuCouleurs(3));
    TFormeEssai forme;
    forme.SetVqSkinData(&skin);
    auto* panneau = new TVqSkinPanel(&forme);
    auto* champ = new QLineEdit(panneau);
    TVqbsSkinData* recue = nullptr;
    panneau->OnPostInitSkinData = [&](TVqbsSkinData* s) { recue = s; };
    int avant = 0, apres = 0;
    panneau->OnPreResize = [&](TVqCustomSkinPanel*) { ++avant; };
    panneau->OnPostResize = [&](TVqCustomSkinPanel* p) { apres += p->width() == 120 ? 1 : 0; };
    forme.show();
    EXPECT_EQ(recue, &skin);
    EXPECT_EQ(panneau->Color(), skin.SkinJeuxCouleurs().CouleurLight);
    panneau->resize(120, 30);
    EXPECT_GE(avant, 1);
    EXPECT_EQ(apres, 1);

    panneau->setEnabled(false);
    EXPECT_FALSE(champ->testAttribute(Qt::WA_ForceDisabled)) << "off: the child keeps its own state";
    panneau->setEnabled(true);
    panneau->GestionActivation = true;
    panneau->setEnabled(false);
    EXPECT_TRUE(champ->testAttribute(Qt::WA_ForceDisabled)) << "on: the child follows";
    panneau->setEnabled(true);
    EXPECT_TRUE(champ->isEnabled());
}

// On a skinned form the rounded panel takes the form's colours at its first paint and hands
// the skin to its children; without a skinned parent it keeps its designed colours.
TEST(SkinPanelArrondi, TakesTheSkinOfItsFormOrKeepsItsOwnColours) {
    TVqbsSkinData skin;
    skin.ChargerPeau(CheminPeauStandard);
    skin.SetSkinJeuxCouleurs(JeuCouleurs(3));
    const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
    for (bool skinnee : {true, false}) {
        SCOPED_TRACE(skinnee);
        TFormeEssai forme;
        if (skinnee) forme.SetVqSkinData(&skin);
        auto* panneau = new TVqSkinPanelArrondi(&forme);
        auto* enfant = new TVqSkinPanel(panneau);
        const TColor bordureDessinee = panneau->Arrondi().GetCouleurBordure().CouleurActive();
        panneau->resize(80, 40);
        forme.show();
        panneau->repaint();
        EXPECT_EQ(panneau->GetVqSkinData(), skinnee ? &skin : nullptr);
        EXPECT_EQ(panneau->autoFillBackground(), skinnee);
        if (skinnee) {
            EXPECT_EQ(panneau->palette().color(QPalette::Window), VersQColor(jeu.CouleurLight));
            EXPECT_EQ(Rendu(*panneau).pixelColor(40, 20), VersQColor(jeu.CouleurLight));
        }
        const TVqCouleurActive& bordure = panneau->Arrondi().GetCouleurBordure();
        EXPECT_EQ(bordure.CouleurActive(), skinnee ? jeu.CouleurFoncee : bordureDessinee);
        EXPECT_EQ(bordure.CouleurInactive() == jeu.CouleurFoncee, skinnee);
        EXPECT_EQ(enfant->GetVqSkinData(), skinnee ? &skin : nullptr);
    }
}

TEST(TlxPanel, BevelsDisabledColourAndChildren) {
    TTlxPanel panneau;
    auto* enfant = new QLineEdit(&panneau);
    enfant->setGeometry(40, 10, 20, 10);
    panneau.resize(100, 40);
    panneau.Color = Rvb(200, 200, 0);
    panneau.BevelOuterShadowColor = Rvb(0, 0, 128);
    panneau.BevelOuterLightColor = Rvb(255, 255, 255);
    panneau.SetBevelOuter(bvLowered);
    QImage image = Rendu(panneau);
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(0, 0, 128)) << "lowered: the shadow at the top-left";
    EXPECT_EQ(QColor(image.pixel(99, 39)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(200, 200, 0));
    EXPECT_EQ(panneau.contentsRect(), QRect(1, 1, 98, 38)) << "the children inside the frame";

    panneau.DisabledColor = TTlxCustomPanel::clNone;
    panneau.setEnabled(false);
    EXPECT_TRUE(enfant->testAttribute(Qt::WA_ForceDisabled)) << "the children take the panel's state";
    EXPECT_EQ(QColor(Rendu(panneau).pixel(5, 5)), QColor(200, 200, 0)) << "clNone keeps the colour";
    panneau.DisabledColor = Rvb(90, 90, 90);
    EXPECT_EQ(QColor(Rendu(panneau).pixel(5, 5)), QColor(90, 90, 90));
}

TEST(VqLabel, TheMarginsMoveTheTextButNotTheMeasuredSize) {
    TVqLabel label;
    label.setText(QStringLiteral("Classe"));
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.resize(120, 30);
    const QSize mesure = label.sizeHint();
    label.Marges().SetLeft(10);
    EXPECT_EQ(label.sizeHint(), mesure);
    const QImage image = Rendu(label);
    int gauche = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) gauche = std::min(gauche, x);
    EXPECT_GE(gauche, 10);
    EXPECT_LE(gauche, 13);
}

TEST(VqLabel, EmptyingAPopupMenuFreesItsItems) {
    TVqPopupMenu menu;
    QPointer<QAction> a = menu.AjouterElement(QStringLiteral("Un"), [] {});
    menu.AjouterElement(QStringLiteral("-"));
    menu.AjouterElement(QStringLiteral("Deux"), [] {});
    ViderMenuPopup(&menu);
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_TRUE(a.isNull());
}

} // namespace
