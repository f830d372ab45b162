// The check tree: how a tick spreads by node kind (linked, propagating, plain, radio, label),
// the validity a parent grants, the order lists, and the control's clicks, arrows and drags.

#include "ui/controls/VqSkinTreeControl.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// A parent of kind P (checked or not) with three children of kind E; ticks given per child.
struct Arbre {
    Arbre(TypeControlNoeud P, bool APereCoche, TypeControlNoeud E, std::initializer_list<bool> AFils) {
        Pere = M.AjouterNoeud(nullptr, P, APereCoche, u"pere", 0);
        int i = 1;
        for (bool coche : AFils) Fils.push_back(M.AjouterNoeud(Pere, E, coche, u"fils", i++));
    }
    std::string Etats() const {
        std::string s = Pere->Check() ? "P" : "p";
        s += ':';
        for (const TVqSkinDataNoeud* f : Fils) s += f->Check() ? 'X' : '.';
        return s;
    }
    TModeleArbreCoche M;
    TVqSkinDataNoeud* Pere;
    std::vector<TVqSkinDataNoeud*> Fils;
};

} // namespace

TEST(ArbreCoche, TickingSpreadsByKind) {
    struct Cas {
        const char* nom;
        TypeControlNoeud pere;
        bool pereCoche;
        TypeControlNoeud fils;
        std::initializer_list<bool> ticks;
        int clic; // 0: the parent, n: child n
        const char* attendu;
    };
    const Cas cas[] = {
        {"linked: unticking the only ticked one ticks the first other", cLibelle, false, cCaseCocherLier, {true, false, false}, 1, "p:.X."},
        {"linked: another stays ticked", cLibelle, false, cCaseCocherLier, {true, true, false}, 1, "p:.X."},
        {"linked: ticking adds", cLibelle, false, cCaseCocherLier, {true, false, false}, 3, "p:X.X"},
        {"propagating parent ticks its children", cCaseCocherPropager, false, cCaseCocherPropager, {false, false, false}, 0, "P:XXX"},
        {"propagating parent unticks its children", cCaseCocherPropager, true, cCaseCocherPropager, {true, true, true}, 0, "p:..."},
        {"the last ticked child unticks the parent", cCaseCocherPropager, true, cCaseCocherPropager, {false, true, false}, 2, "p:..."},
        {"another ticked child keeps the parent", cCaseCocherPropager, true, cCaseCocherPropager, {true, true, false}, 2, "P:X.."},
        {"a ticked child ticks the parent", cCaseCocherPropager, false, cCaseCocherPropager, {false, false, false}, 3, "P:..X"},
        {"plain children take the tick of an unticked propagating parent", cCaseCocherPropager, false, cCaseCocher, {false, false, false}, 0, "P:XXX"},
        {"a plain child does not reach the parent", cCaseCocherPropager, true, cCaseCocher, {true, true, true}, 2, "P:X.X"},
        {"radio: ticking one unticks the others", cLibelle, false, cRadioBouton, {true, false, false}, 3, "p:..X"},
        {"radio: a ticked radio stays", cLibelle, false, cRadioBouton, {true, false, false}, 1, "p:X.."},
        {"plain children of an unticked plain box are inert", cCaseCocher, false, cCaseCocher, {false, false, false}, 2, "p:..."},
        {"a label's children stay valid", cLibelle, false, cCaseCocher, {false, false, false}, 2, "p:.X."},
        {"a label does not tick", cLibelle, false, cCaseCocher, {false, false, false}, 0, "p:..."},
    };
    for (const Cas& k : cas) {
        Arbre a(k.pere, k.pereCoche, k.fils, k.ticks);
        a.M.Basculer(k.clic == 0 ? a.Pere : a.Fils[size_t(k.clic - 1)]);
        EXPECT_EQ(a.Etats(), k.attendu) << k.nom;
    }
}

TEST(ArbreCoche, OnlyChildLinkedStaysAndAddingNeverSpreads) {
    TModeleArbreCoche m;
    auto* pere = m.AjouterNoeud(nullptr, cCaseCocherPropager, false, u"p", 1);
    auto* seul = m.AjouterNoeud(pere, cCaseCocherLier, true, u"f", 2);
    EXPECT_FALSE(pere->Check()) << "adding a ticked child spreads nothing";
    m.Basculer(pere); // ticks the parent: the child is ticked already
    m.Basculer(seul);
    EXPECT_TRUE(seul->Check()) << "the only child of its parent stays ticked";
}

TEST(ArbreCoche, ValidityFollowsTheParent) {
    TModeleArbreCoche m;
    auto* pere = m.AjouterNoeud(nullptr, cCaseCocher, false, u"p", 1);
    auto* fils = m.AjouterNoeud(pere, cCaseCocher, false, u"f", 2);
    auto* petit = m.AjouterNoeud(fils, cCaseCocher, true, u"pf", 3);
    EXPECT_FALSE(m.GetValide(2));
    EXPECT_FALSE(m.GetValide(3));
    m.Basculer(fils);
    EXPECT_FALSE(fils->Check()) << "an invalid node cannot be toggled";
    m.SetCoche(1, true);
    EXPECT_TRUE(m.GetValide(2)) << "ticking the parent makes it valid";
    EXPECT_FALSE(m.GetValide(3)) << "its own parent is still unticked";
    m.Basculer(fils);
    EXPECT_TRUE(m.GetValide(3));
    m.SetCoche(1, false);
    EXPECT_FALSE(m.GetValide(3)) << "down the whole branch";
    EXPECT_TRUE(petit->Check()) << "the state is kept, only greyed";
    EXPECT_FALSE(m.GetCoche(99));
    EXPECT_EQ(m.GetNoeud(99), nullptr);
}

TEST(ArbreCoche, OrderListsAndReordering) {
    TOrdresNodeTreeControl o(4);
    for (int i = 0; i < 4; ++i) o.SetElement(i, 10 + i);
    EXPECT_TRUE(o.Inserer(13, 11, true));
    EXPECT_EQ(o.Elements(), (std::vector<int32_t>{10, 13, 11, 12}));
    EXPECT_TRUE(o.Inserer(10, 12, false));
    EXPECT_EQ(o.Elements(), (std::vector<int32_t>{13, 11, 12, 10}));
    EXPECT_FALSE(o.Inserer(11, 11, true)) << "the same element";
    EXPECT_FALSE(o.Inserer(99, 11, true)) << "absent";

    // Three ordered top nodes shown in their list's order, whatever order they were added in.
    TModeleArbreCoche m;
    TOrdresNodeTreeControl ordres(3);
    ordres.SetElement(0, 2);
    ordres.SetElement(1, 0);
    ordres.SetElement(2, 1);
    auto* a = m.AjouterNoeud(nullptr, cCaseCocher, true, u"a", 1, &ordres, 0);
    auto* b = m.AjouterNoeud(nullptr, cCaseCocher, true, u"b", 2, &ordres, 1);
    auto* c = m.AjouterNoeud(nullptr, cCaseCocher, true, u"c", 3, &ordres, 2);
    auto* detail = m.AjouterNoeud(a, cCaseCocher, true, u"a1", 4);
    EXPECT_EQ(m.Racines(), (std::vector<TVqSkinDataNoeud*>{c, a, b}));
    EXPECT_EQ(m.VoisinPourMonter(c), nullptr) << "the first ordered sibling cannot go up";
    EXPECT_EQ(m.VoisinPourDescendre(b), nullptr) << "the last cannot go down";
    EXPECT_TRUE(m.Descendre(c));
    EXPECT_EQ(m.Racines(), (std::vector<TVqSkinDataNoeud*>{a, c, b}));
    EXPECT_TRUE(m.Monter(b));
    EXPECT_EQ(m.Racines(), (std::vector<TVqSkinDataNoeud*>{a, b, c}));
    EXPECT_EQ(m.CibleDeGlisse(a, detail), nullptr) << "onto its own child";
    EXPECT_EQ(m.CibleDeGlisse(a, a), nullptr) << "onto itself";
    EXPECT_EQ(m.CibleDeGlisse(detail, a), nullptr) << "onto its parent";
    EXPECT_EQ(m.CibleDeGlisse(c, detail), a) << "a child climbs to the sibling";
    TOrdresNodeTreeControl autres(1);
    autres.SetElement(0, 0);
    auto* etranger = m.AjouterNoeud(nullptr, cCaseCocher, true, u"x", 5, &autres, 0);
    EXPECT_EQ(m.CibleDeGlisse(a, etranger), nullptr) << "another order list";
}

TEST(ArbreCoche, TheControlTogglesOnTheBoxAndReordersByArrowsAndDrag) {
    TVqSkinTreeControl arbre;
    arbre.resize(240, 200);
    arbre.SetAvecGlisserDeplacer(true);
    TOrdresNodeTreeControl ordres(3);
    for (int i = 0; i < 3; ++i) ordres.SetElement(i, i);
    auto* a = arbre.AjouterNoeud(nullptr, cCaseCocher, false, QStringLiteral("Matière"), 1, &ordres, 0);
    auto* b = arbre.AjouterNoeud(nullptr, cCaseCocher, false, QStringLiteral("Professeur"), 2, &ordres, 1);
    auto* c = arbre.AjouterNoeud(nullptr, cCaseCocher, false, QStringLiteral("Salle"), 3, &ordres, 2);
    auto* detail = arbre.AjouterNoeud(b, cCaseCocher, false, QStringLiteral("Nom"), 4);
    arbre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&arbre));
    QWidget* vue = arbre.viewport();
    const int h = arbre.HauteurLigne();
    auto ligne = [&](const TVqSkinDataNoeud* n) { return arbre.RectNoeud(n).center().y(); };

    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, QPoint(6, ligne(b)));
    EXPECT_TRUE(b->Check()) << "a click on the box";
    EXPECT_TRUE(detail->Valide());
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, QPoint(6, ligne(b)));
    EXPECT_FALSE(detail->Valide()) << "its parent unticked forbids it";
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, QPoint(arbre.Indent() + 6, ligne(detail)));
    EXPECT_FALSE(detail->Check()) << "an inert node does not toggle";

    // The text zone selects without toggling; the arrows move the selection among its siblings.
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, QPoint(60, ligne(c)));
    EXPECT_EQ(arbre.Selection(), c);
    EXPECT_FALSE(c->Check());
    EXPECT_FALSE(arbre.BoutonDescendre()->isEnabled()) << "the last sibling";
    ASSERT_TRUE(arbre.BoutonMonter()->isEnabled());
    arbre.BoutonMonter()->click();
    EXPECT_EQ(arbre.Modele().Racines(), (std::vector<TVqSkinDataNoeud*>{a, c, b}));

    // Dragged by its text above the first node.
    QTest::mousePress(vue, Qt::LeftButton, Qt::NoModifier, QPoint(60, ligne(b)));
    QMouseEvent deplace(QEvent::MouseMove, QPointF(60, ligne(a) - h / 4), vue->mapToGlobal(QPointF(60, ligne(a) - h / 4)),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    arbre.CouleurTraitInsertion = Qt::red;
    arbre.TraitInsertionSkin = false;
    QApplication::sendEvent(vue, &deplace);
    // The insertion line, in its colour, at the top of the first node's row.
    EXPECT_EQ(vue->grab().toImage().pixelColor(40, arbre.RectNoeud(a).top()), QColor(Qt::red));
    QTest::mouseRelease(vue, Qt::LeftButton, Qt::NoModifier, QPoint(60, ligne(a) - h / 4));
    EXPECT_EQ(arbre.Modele().Racines(), (std::vector<TVqSkinDataNoeud*>{b, a, c}));
    EXPECT_FALSE(b->Check()) << "a drag toggles nothing";
}

// With expand buttons, the one under the pointer is drawn larger and a node's hint shows over
// its text only, once per node; leaving the tree leaves nothing selected.
TEST(ArbreCoche, TheControlsHoverHintsAndFocusLoss) {
    QWidget fenetre;
    auto* arbre = new TVqSkinTreeControl(&fenetre);
    arbre->setGeometry(0, 0, 240, 200);
    auto* autre = new QLineEdit(&fenetre);
    autre->setGeometry(0, 210, 100, 20);
    arbre->SetAvecChoixReduction(true);
    auto* pere = arbre->AjouterNoeud(nullptr, cCaseCocherPropager, true, QStringLiteral("Professeur"), 1);
    auto* fils = arbre->AjouterNoeud(pere, cCaseCocher, true, QStringLiteral("Nom"), 2);
    fils->AvecHint = true;
    fils->TexteHint = u"Le nom du professeur";
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QWidget* vue = arbre->viewport();
    const auto ligne = [&](const TVqSkinDataNoeud* n) { return arbre->RectNoeud(n).center().y(); };

    QTest::mouseMove(vue, QPoint(5, ligne(pere)));
    EXPECT_EQ(arbre->BoutonSurvole(), pere);
    QTest::mouseMove(vue, QPoint(arbre->RectTexteNoeud(fils).left() + 2, ligne(fils)));
    EXPECT_EQ(arbre->BoutonSurvole(), nullptr);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Le nom du professeur"));
    // Another tip put up meanwhile stays while the pointer moves over the same text.
    const QPoint global = vue->mapToGlobal(QPoint(arbre->RectTexteNoeud(fils).left() + 4, ligne(fils)));
    QToolTip::showText(global, QStringLiteral("autre"), vue);
    QTest::mouseMove(vue, QPoint(arbre->RectTexteNoeud(fils).left() + 4, ligne(fils)));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("autre")) << "once per node";
    // Past its text the hint goes; back over it, it shows again.
    QTest::mouseMove(vue, QPoint(230, ligne(fils)));
    QToolTip::showText(global, QStringLiteral("autre"), vue);
    QTest::mouseMove(vue, QPoint(arbre->RectTexteNoeud(fils).left() + 2, ligne(fils)));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Le nom du professeur"));

    arbre->setFocus();
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, QPoint(arbre->RectTexteNoeud(fils).left() + 2, ligne(fils)));
    EXPECT_EQ(arbre->Selection(), fils);
    autre->setFocus();
    EXPECT_EQ(arbre->Selection(), nullptr);
}

// A text wider than the tree scrolls it sideways when the horizontal bar is allowed; without it
// the tree stays at its left.
TEST(ArbreCoche, TheHorizontalBarScrollsWideTexts) {
    TVqSkinTreeControl arbre;
    arbre.resize(120, 100);
    auto* n = arbre.AjouterNoeud(nullptr, cCaseCocher, false, QStringLiteral("Le nom complet du professeur principal"), 1);
    arbre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&arbre));
    EXPECT_FALSE(arbre.horizontalScrollBar()->isVisible());
    arbre.SetAvecScrollBarHorizontal(true);
    ASSERT_TRUE(arbre.horizontalScrollBar()->isVisible());
    const int gauche = arbre.RectTexteNoeud(n).left();
    EXPECT_EQ(arbre.horizontalScrollBar()->maximum(), arbre.RectTexteNoeud(n).right() + 1 + 2 - arbre.viewport()->width());
    arbre.horizontalScrollBar()->setValue(30);
    EXPECT_EQ(arbre.RectTexteNoeud(n).left(), gauche - 30);
    EXPECT_EQ(arbre.ZoneEn(0, arbre.RectNoeud(n).center().y()), TVqSkinTreeControl::TZone::Case)
        << "the box scrolled left of the view's edge still reaches it";
    arbre.SetAvecScrollBarHorizontal(false);
    EXPECT_FALSE(arbre.horizontalScrollBar()->isVisible());
    EXPECT_EQ(arbre.RectTexteNoeud(n).left(), gauche);
}

// The tree placed inside its panel moves the rows and their hit zones with it; skin data gives
// the control and its border the skin's CouleurMoyen1.
TEST(ArbreCoche, TheTreesPlaceAndTheSkinsColours) {
    TVqSkinTreeControl arbre;
    arbre.resize(200, 120);
    auto* n = arbre.AjouterNoeud(nullptr, cCaseCocher, false, QStringLiteral("Matière"), 1);
    arbre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&arbre));
    EXPECT_EQ(arbre.EcartGauche(), 1);
    EXPECT_EQ(arbre.RectNoeud(n).top(), 0);
    arbre.SetEcartGauche(20);
    arbre.SetEcartHaut(6);
    const int y = arbre.RectNoeud(n).center().y();
    EXPECT_EQ(arbre.RectNoeud(n).top(), 6);
    EXPECT_EQ(arbre.NoeudEn(30, 3), nullptr) << "above the tree";
    EXPECT_EQ(arbre.ZoneEn(10, y), TVqSkinTreeControl::TZone::Dehors) << "left of the tree";
    QTest::mouseClick(arbre.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(25, y));
    EXPECT_TRUE(n->Check()) << "the box where the tree now starts";

    TVqbsSkinData skin;
    skin.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
    skin.SetSkinJeuxCouleurs(JeuCouleurs(14));
    arbre.SetVqSkinData(&skin);
    const TColor moyen = JeuCouleurs(14).CouleurMoyen1;
    EXPECT_EQ(arbre.Color(), moyen);
    EXPECT_EQ(arbre.GetCouleurBordure().CouleurActive(), moyen);
    EXPECT_EQ(arbre.GetCouleurBordure().CouleurInactive(), moyen);
    EXPECT_EQ(arbre.grab().toImage().pixelColor(0, 60), VersQColor(moyen)) << "the border drawn in it";
}
