// The drawing routines of the lists' columns on a canvas that records what is drawn: the
// non-editable background never on a selected cell, texts on several lines, pictures at the
// left moving the text after them, the skinned column's background from its owner's skin.

#include "ui/controls/CanevasListe.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/VqInfoColonneClientGraphique.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/tests/UiEssai.h"

#include <gtest/gtest.h>

namespace {

struct TCanevasNote : TCanevasListe {
    struct TRemplissage {
        QRect Rect;
        QColor Couleur;
    };
    struct TTexte {
        QRect Rect;
        QString Texte;
        bool Gras;
    };
    void FillRect(const QRect& ARect) override {
        if (!PinceauVide) Remplissages.push_back({ARect, CouleurPinceau});
    }
    void FrameRect(const QRect&) override {}
    void Ligne(QPoint, QPoint) override {}
    void Polyligne(std::initializer_list<QPoint>) override {}
    void TextOut(int AX, int AY, const QString& ATexte) override { Textes.push_back({QRect(AX, AY, 0, 0), ATexte, Police.bold()}); }
    void TextRect(const QRect& ARect, const QString& ATexte, int) override { Textes.push_back({ARect, ATexte, Police.bold()}); }
    void Draw(int AX, int AY, const QImage&) override { Images.push_back(QPoint(AX, AY)); }
    bool RectVisible(const QRect&) const override { return true; }
    std::vector<TRemplissage> Remplissages;
    std::vector<TTexte> Textes;
    std::vector<QPoint> Images;
};

struct ColonneGraphique : testing::Test {
    ColonneGraphique() {
        Colonne = new TVqInfoColonneClientGraphique(QStringLiteral("A"), 80, QString());
        Liste.AjouterColonne(Colonne);
        Liste.SetCanvasDessin(&Canevas);
        Liste.SetDefaultRowHeight(18);
    }
    ~ColonneGraphique() override { Liste.SetCanvasDessin(nullptr); }
    TypeInfosCellule Cellule(bool ASelectionnee) const {
        TypeInfosCellule infos;
        TVqInfoColonneClientGraphique::InitialiserParametresCellule(
            infos, 1, 1, QRect(10, 20, 80, 54), ASelectionnee ? TListTlxDrawState{gdSelected} : TListTlxDrawState{});
        return infos;
    }
    TTlxStringList Liste;
    TVqInfoColonneClientGraphique* Colonne;
    TCanevasNote Canevas;
};

TEST_F(ColonneGraphique, FondNonEditableJamaisSurLaSelection) {
    const QColor gris = VersQColor(0x808080);
    const struct {
        bool Selectionnee, NonEditable;
        QColor Fond;
    } cas[] = {{false, true, gris}, {true, true, Qt::blue}, {false, false, Qt::blue}};
    for (const auto& c : cas) {
        Canevas.Remplissages.clear();
        Canevas.CouleurPinceau = Qt::blue;
        Colonne->AfficherChaine(Cellule(c.Selectionnee), c.NonEditable, QStringLiteral("x"), 0);
        ASSERT_EQ(Canevas.Remplissages.size(), 1u);
        EXPECT_EQ(Canevas.Remplissages[0].Couleur, c.Fond);
    }
    // A coloured ground is restored afterwards.
    Canevas.CouleurPinceau = Qt::blue;
    Colonne->AfficherChaineSurFondDeCouleur(Cellule(false), false, Qt::yellow, true, QStringLiteral("x"), 0, true);
    EXPECT_EQ(Canevas.Remplissages.back().Couleur, QColor(Qt::yellow));
    EXPECT_TRUE(Canevas.Textes.back().Gras);
    EXPECT_EQ(Canevas.CouleurPinceau, QColor(Qt::blue));
}

TEST_F(ColonneGraphique, TexteSurPlusieursLignes) {
    Colonne->AfficherChaineMultiLigne(Cellule(false), false, QString(), 0);
    EXPECT_EQ(Canevas.Remplissages.size(), 1u);
    EXPECT_TRUE(Canevas.Textes.empty()) << "an empty text only fills the cell";

    Canevas.Police.setBold(true);
    Colonne->AfficherChaineMultiLigne(Cellule(false), false, QStringLiteral("un\ndeux"), 0);
    ASSERT_EQ(Canevas.Textes.size(), 2u);
    EXPECT_EQ(Canevas.Textes[0].Texte, QStringLiteral("un"));
    EXPECT_EQ(Canevas.Textes[1].Texte, QStringLiteral("deux"));
    EXPECT_EQ(Canevas.Textes[1].Rect.top() - Canevas.Textes[0].Rect.top(), 18);
    EXPECT_FALSE(Canevas.Textes[0].Gras);
    // Words go to the next line past the column's width less 4.
    const QStringList lignes = TVqInfoColonneClientGraphique::DecomposerTexte(
        Canevas.Police, QStringLiteral("mot mot mot mot mot mot mot mot mot mot mot mot"), 76);
    EXPECT_GT(lignes.size(), 1);
    for (const QString& l : lignes) EXPECT_LE(QFontMetrics(Canevas.Police).horizontalAdvance(l), 76);
}

TEST_F(ColonneGraphique, ImagesCentreeEtAGauche) {
    const QImage image(16, 10, QImage::Format_ARGB32);
    Colonne->AfficherImage(Cellule(false), false, &image);
    EXPECT_EQ(Canevas.Images.back(), QPoint(10 + (80 - 16) / 2, 20 + (54 - 10) / 2));
    TypeInfosCellule infos = Cellule(false);
    Colonne->AfficherImageGauche(infos, false, &image);
    EXPECT_EQ(Canevas.Images.back(), QPoint(13, 20 + (54 - 10) / 2));
    EXPECT_EQ(infos.Rect.left(), 10 + 16 + 5);
    TypeInfosCellule sans = Cellule(false);
    Colonne->AfficherImageGauche(sans, false, nullptr);
    EXPECT_EQ(sans.Rect.left(), 10);
}

TEST(ColonneSkinnee, FondDuSkinDuProprietaire) {
    auto* colonne = new TVqInfoColonneSkinnee(QStringLiteral("A"), 80, QString());
    {
        TTlxStringList seule;
        seule.AjouterColonne(new TVqInfoColonneSkinnee(QStringLiteral("A"), 80, QString()));
        EXPECT_EQ(static_cast<TVqInfoColonneSkinnee*>(seule.GetColParNum(1))->CouleurNonEditable(), TColor(0xFFFFFF));
    }
    TFormeEssai forme;
    auto* liste = new TTlxStringList(&forme);
    liste->AjouterColonne(colonne);
    EXPECT_EQ(colonne->CouleurNonEditable(), TColor(0x808080)) << "a skinned owner without skin data";
    const ComPtr<TGestionSkinOutils> gestion = TGestionSkin::Creer<TGestionSkinOutils>();
    forme.SetVqSkinData(gestion->GetSkinData(1));
    EXPECT_EQ(colonne->CouleurNonEditable(), gestion->GetSkinData(1)->SkinJeuxCouleurs().CouleurLight);
    forme.SetVqSkinData(nullptr);
}

} // namespace
