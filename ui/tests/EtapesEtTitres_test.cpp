// The wizards' step indicator, the group box titled by a check box and the section title with
// its bullet.

#include "ui/controls/CouleursQt.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/VclEtape.h"
#include "ui/controls/VqCheckBoxGroupBox.h"
#include "ui/controls/VqPuceTitre.h"
#include "ui/controls/VqbsSkinData.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Etapes : testing::Test {
    Etapes() {
        Tableau.resize(200, 160);
        auto* titre = new QLabel(QStringLiteral("LES ETAPES"), &Tableau);
        titre->setGeometry(5, 5, 150, 18);
        for (int i = 1; i <= 4; ++i) {
            auto* label = new QLabel(QStringLiteral("Étape %1").arg(i), &Tableau);
            label->setProperty("Tag", i);
            label->setGeometry(5, 10 + 25 * i, 120, 20);
            Labels.push_back(label);
        }
        Etape.SetCouleurSelection(0x000000);
        Etape.SetCouleurFond(0x804000);
        Etape.SetTableauGeneral(&Tableau);
    }
    QWidget Tableau;
    std::vector<QLabel*> Labels;
    TEtape Etape;
};

TEST_F(Etapes, SeuleLEtapeCouranteEnSelection) {
    const struct {
        int Niveau;
        bool Majuscule;
        int Courante; // 0: none
    } cas[] = {{3, true, 3}, {1, true, 1}, {9, true, 0}, {2, false, 2}};
    for (const auto& c : cas) {
        for (QLabel* l : Labels) {
            QFont f = l->font();
            f.setBold(false);
            l->setFont(f);
        }
        Etape.SetMajusculeMinuscule(c.Majuscule);
        Etape.SetNiveau(c.Niveau);
        for (int i = 1; i <= 4; ++i) {
            const QLabel* l = Labels[size_t(i - 1)];
            const bool courante = i == c.Courante;
            EXPECT_EQ(l->palette().color(QPalette::Window), VersQColor(courante ? 0x000000 : 0x804000))
                << c.Niveau << " " << i;
            EXPECT_EQ(l->font().bold(), courante && c.Majuscule) << c.Niveau << " " << i;
        }
    }
    EXPECT_EQ(Tableau.palette().color(QPalette::Window), VersQColor(0x804000));
    // The arrow sits at the right of its label, half its height deep.
    EXPECT_EQ(TEtape::Fleche(QRect(5, 85, 120, 20)), QPolygon({QPoint(124, 84), QPoint(135, 95), QPoint(124, 105)}));
    // The panel paints the current step's arrow (step 2, label at y 60 to 80), the others unseen.
    Tableau.show();
    const QImage rendu = Tableau.grab().toImage();
    EXPECT_EQ(rendu.pixelColor(127, 70), VersQColor(0x000000));
    EXPECT_EQ(rendu.pixelColor(127, 95), VersQColor(0x804000));
}

TEST(CheckBoxGroupBox, LaCaseDuTitreSeuleBasculeEtLeTitreLaContient) {
    TVqCustomCheckBoxGroupBox groupe;
    groupe.resize(220, 120);
    groupe.SetCaption(QStringLiteral("Sauvegardes automatiques"));
    int clics = 0;
    groupe.OnCBClick = [&] { ++clics; };
    groupe.show();
    QTest::mouseClick(groupe.CaseACocher(), Qt::LeftButton, {}, QPoint(5, groupe.CaseACocher()->height() / 2));
    EXPECT_TRUE(groupe.CBChecked());
    EXPECT_EQ(clics, 1);
    // Elsewhere on the frame: nothing.
    QTest::mouseClick(&groupe, Qt::LeftButton, {}, QPoint(200, 60));
    EXPECT_TRUE(groupe.CBChecked());
    EXPECT_EQ(clics, 1);
    // A double click toggles once. As the window system delivers it: press, release, the second
    // press as a double click, release.
    QWidget* caseTitre = groupe.CaseACocher();
    const QPoint point(5, caseTitre->height() / 2);
    QTest::mousePress(caseTitre, Qt::LeftButton, {}, point);
    QTest::mouseRelease(caseTitre, Qt::LeftButton, {}, point);
    QMouseEvent doubleClic(QEvent::MouseButtonDblClick, point, caseTitre->mapToGlobal(point), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caseTitre, &doubleClic);
    QTest::mouseRelease(caseTitre, Qt::LeftButton, {}, point);
    EXPECT_FALSE(groupe.CBChecked());
    const int apresDouble = clics;
    EXPECT_EQ(apresDouble, 2);
    // Without the click.
    groupe.SetCheckedSansClic(!groupe.CBChecked());
    EXPECT_EQ(clics, apresDouble);
    groupe.SetTag(7);
    EXPECT_EQ(groupe.CaseACocher()->property("Tag").toInt(), 7);

    // A font lower than the square: the client area starts below the square.
    QFont petite = groupe.font();
    petite.setPixelSize(6);
    groupe.setFont(petite);
    const int texte = QFontMetrics(petite).height();
    ASSERT_LT(texte, groupe.HauteurCarre());
    EXPECT_EQ(groupe.contentsMargins().top(), groupe.BorderWidth() + groupe.HauteurCarre());
    EXPECT_EQ(groupe.Caption(), QStringLiteral("Sauvegardes automatiques"));
}

TEST(CheckBoxGroupBox, CouleursDuSkin) {
    const ComPtr<TGestionSkinOutils> gestion = TGestionSkin::Creer<TGestionSkinOutils>();
    TVqSkinCheckBoxGroupBox groupe;
    groupe.SetVqSkinData(gestion->GetSkinData(1));
    const TJeuxCouleurs& jeu = gestion->GetSkinData(1)->SkinJeuxCouleurs();
    EXPECT_EQ(groupe.palette().color(QPalette::Window), VersQColor(jeu.CouleurLight));
    EXPECT_EQ(groupe.CaseACocher()->CouleurCoche(), jeu.CouleurFoncee);
}

TEST(PuceTitre, Disposition) {
    TVqPuceTitre titre;
    titre.resize(200, 17);
    QImage puce(16, 16, QImage::Format_ARGB32);
    puce.fill(Qt::red);
    titre.SetPicture(puce);
    ASSERT_LE(QFontMetrics(titre.font()).height(), 16);
    EXPECT_EQ(titre.height(), 19);
    // Empty caption: the line starts 2 pixels after the bullet's rectangle.
    auto d = titre.Disposer();
    EXPECT_EQ(d.Puce.left(), 0);
    EXPECT_EQ(d.Trait.left(), d.Puce.right() + 2);
    EXPECT_EQ(d.Trait.right(), 199);
    titre.SetCaption(QStringLiteral("Internat"));
    d = titre.Disposer();
    EXPECT_EQ(d.Trait.left(), d.Texte.left() + QFontMetrics(titre.font()).horizontalAdvance(QStringLiteral("Internat")) + 2);
    // Right to left: the bullet at the right edge, the line on the left.
    titre.setLayoutDirection(Qt::RightToLeft);
    d = titre.Disposer();
    EXPECT_EQ(d.Puce.right(), 199);
    EXPECT_EQ(d.Trait.left(), 0);
    EXPECT_LT(d.Trait.right(), d.Texte.left());

    // Transparent: the parent's background shows where nothing is drawn.
    QWidget fond;
    fond.resize(300, 40);
    fond.setAutoFillBackground(true);
    QPalette palette = fond.palette();
    palette.setColor(QPalette::Window, Qt::green);
    fond.setPalette(palette);
    TVqPuceTitre surFond;
    surFond.setParent(&fond);
    surFond.setGeometry(10, 10, 200, 19);
    surFond.SetColor(0xFFFFFF);
    const QPoint vide(150, 2); // above the line, right of any text
    EXPECT_EQ(surFond.grab().toImage().pixelColor(vide), QColor(Qt::white));
    surFond.SetTransparent(true);
    EXPECT_EQ(surFond.grab().toImage().pixelColor(vide), QColor(Qt::green));

    TVqSkinPuceTitre skinne;
    EXPECT_EQ(skinne.GraphiquePuce().size(), QSize(8, 8));
    EXPECT_EQ(skinne.GraphiquePuce().pixelColor(4, 4), VersQColor(JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1));
    EXPECT_EQ(skinne.GraphiquePuce().pixelColor(0, 0).alpha(), 0);
}

} // namespace
