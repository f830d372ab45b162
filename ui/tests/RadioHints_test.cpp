// The library's radio button (groups, clicks, keys, size) and the hints (the window class
// chosen for a control, the balloon against its control, what hides a hint).

#include "ui/controls/VqHint.h"
#include "ui/controls/VqRadioButton.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

TEST(RadioButton, ButtonsOfAGroupExcludeEachOtherOnTheirParentOnly) {
    QWidget parent, autreParent;
    auto* a = new TVqSkinRadioButton(&parent);
    auto* b = new TVqSkinRadioButton(&parent);
    auto* autreGroupe = new TVqSkinRadioButton(&parent);
    autreGroupe->SetGroupeIndex(1);
    auto* ailleurs = new TVqSkinRadioButton(&autreParent);
    int clics = 0;
    a->OnClick = [&] { ++clics; };
    for (TVqCustomRadioButton* r : {b, autreGroupe, ailleurs}) r->SetChecked(true);
    a->SetChecked(true);
    EXPECT_EQ(clics, 1) << "checked in code: one click";
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << "no longer a tab stop";
    EXPECT_EQ(a->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(autreGroupe->Checked());
    EXPECT_TRUE(ailleurs->Checked());
    b->SetChecked(true);
    EXPECT_EQ(clics, 1) << "unchecked: nothing";
    // A click checks, a second leaves it checked; Space and Enter change nothing.
    parent.show();
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->Checked());
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->Checked());
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_FALSE(b->Checked());
}

TEST(RadioButton, ASingleLineCaptionSizesTheButton) {
    QWidget parent;
    auto* r = new TVqCustomRadioButton(&parent);
    r->SetCaption(QStringLiteral("&Fichiers XML"));
    const QFontMetrics mesure(r->font());
    const int h = mesure.boundingRect(QStringLiteral("W")).height();
    EXPECT_EQ(r->height(), std::max(11, h + 2) + 4);
    EXPECT_EQ(r->width(), mesure.horizontalAdvance(QStringLiteral("Fichiers XML")) + 23);
    r->SetWordWrap(true);
    r->resize(80, r->height());
    r->SetAutoSize(true);
    EXPECT_EQ(r->width(), 80) << "a wrapped caption keeps the width";
    EXPECT_GT(r->height(), std::max(11, h + 2) + 4);
}

TEST(Hints, TheWindowClassIsTheControlsOwnThenItsExactClassesThenTheDefault) {
    THintManager gestion;
    gestion.DefautTypeHint = ClasseHint<TVqHintBulle>();
    struct TBoutonEssai : QWidget {};
    gestion.AssocierClasseHint<TBoutonEssai>(ClasseHint<TVqHintArrondiBlanc>());
    QWidget parent;
    auto* simple = new QWidget(&parent);
    auto* bouton = new TBoutonEssai;
    bouton->setParent(&parent);
    auto* propre = new TBoutonEssai;
    propre->setParent(&parent);
    gestion.AjouterAssociationObjetHint(propre, ClasseHint<TVqHintArrondi>());
    const auto classe = [&](QWidget* AControle) {
        QString texte = QStringLiteral("Aide");
        bool montrer = true;
        THintInfo info;
        info.HintControl = AControle;
        gestion.OnShowHint(texte, montrer, info);
        EXPECT_TRUE(info.HintData);
        EXPECT_EQ(info.HintData ? info.HintData->Proprietes : nullptr, &gestion.HintPropriete());
        std::unique_ptr<TVqHint> hint(info.HintWindowClass ? info.HintWindowClass() : nullptr);
        return std::string(hint ? typeid(*hint).name() : "");
    };
    EXPECT_EQ(classe(simple), typeid(TVqHintBulle).name());
    EXPECT_EQ(classe(bouton), typeid(TVqHintArrondiBlanc).name());
    EXPECT_EQ(classe(propre), typeid(TVqHintArrondi).name()) << "its own before its class's";
    gestion.SupprimerAssociationObjetHint(propre);
    EXPECT_EQ(classe(propre), typeid(TVqHintArrondiBlanc).name());
    // An empty text leaves the hint as it was: nothing is shown.
    QString vide;
    bool montrer = true;
    THintInfo info;
    info.HintControl = simple;
    gestion.OnShowHint(vide, montrer, info);
    EXPECT_FALSE(info.HintData);
    EXPECT_EQ(info.HintWindowClass, nullptr);
}

TEST(Hints, ABalloonNearTheRightEdgeMovesLeftAndPointsFromARightHandCorner) {
    const QRect ecran(0, 0, 800, 600);
    int coin = -1;
    // A control at the right edge, the hint below the cursor over it.
    const QRect controle(740, 100, 50, 20);
    const QRect r = TVqHintBulle::PlacerContreControle(QRect(780, 130, 120, 40), controle, ecran, coin);
    EXPECT_LE(r.x() + r.width(), 800);
    EXPECT_EQ(r.x() + r.width(), (740 + 790) / 2) << "its right at the control's middle";
    EXPECT_EQ(coin, 1) << "top right";
    // Under a control in the open, the tail at the top left.
    const QRect r2 = TVqHintBulle::PlacerContreControle(QRect(120, 130, 120, 40), QRect(100, 100, 50, 20), ecran, coin);
    EXPECT_EQ(r2.topLeft(), QPoint(120, 120)) << "moved up against the control";
    EXPECT_EQ(coin, 0);
    // Near the bottom: above the control, the tail below.
    TVqHintBulle::PlacerContreControle(QRect(120, 590, 120, 40), QRect(100, 570, 50, 20), ecran, coin);
    EXPECT_EQ(coin, 2);
    // The shape holds the tail's tip and leaves the opposite corner out.
    const QRegion forme = TVqHintBulle::Forme(100, 40, 0, 8);
    EXPECT_TRUE(forme.contains(QPoint(3, 3)));
    EXPECT_FALSE(forme.contains(QPoint(99, 0)));
    EXPECT_FALSE(forme.contains(QPoint(0, 39)));
}

TEST(Hints, AShortHintsRadiusIsHalfItsHeightAndKeysHideItOnlyWhenSensitive) {
    TVqHintArrondi arrondi;
    QFont petite = arrondi.font();
    petite.setPixelSize(6);
    arrondi.setFont(petite);
    const QRect r = arrondi.CalcHintRect(300, QStringLiteral("ok"), nullptr);
    const int hauteur = QFontMetrics(petite).boundingRect(QRect(0, 0, 300, 1000), Qt::TextWordWrap, QStringLiteral("ok")).height() + 2;
    ASSERT_LT(hauteur / 2, 8);
    EXPECT_EQ(arrondi.Rayon(), hauteur / 2);
    EXPECT_EQ(r.height(), hauteur);

    TVqHintProprietes proprietes;
    TVqHint hint;
    hint.ActivateHintData(QRect(0, 0, 50, 20), QStringLiteral("aide"), std::make_unique<TVqHintData>(&proprietes, nullptr));
    const QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    const QMouseEvent clic(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
    const QMouseEvent mouvement(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, {});
    EXPECT_TRUE(hint.IsHintMsg(&touche));
    EXPECT_TRUE(hint.IsHintMsg(&clic));
    EXPECT_FALSE(hint.IsHintMsg(&mouvement));
    proprietes.SensibleClavier = false;
    EXPECT_FALSE(hint.IsHintMsg(&touche)) << "typing leaves it";
    EXPECT_TRUE(hint.IsHintMsg(&clic));
    hint.hide();
}

TEST(Hints, TheManagerShowsTheControlsHintAndAKeyHidesIt) {
    THintManager gestion;
    gestion.DefautTypeHint = ClasseHint<TVqHintBulle>();
    gestion.Installer();
    QWidget fenetre;
    fenetre.resize(200, 100);
    auto* controle = new QWidget(&fenetre);
    controle->setGeometry(10, 10, 60, 20);
    controle->setToolTip(QStringLiteral("Sauvegarde la base"));
    fenetre.show();
    QHelpEvent demande(QEvent::ToolTip, QPoint(5, 5), controle->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(controle, &demande);
    ASSERT_TRUE(gestion.HintAffiche());
    EXPECT_TRUE(dynamic_cast<TVqHintBulle*>(gestion.HintAffiche()));
    EXPECT_EQ(gestion.HintAffiche()->Texte(), QStringLiteral("Sauvegarde la base"));
    EXPECT_TRUE(gestion.HintAffiche()->isVisible());
    QTest::keyClick(&fenetre, Qt::Key_A);
    EXPECT_EQ(gestion.HintAffiche(), nullptr);
}
