// The grid of equal cells: the cell under a point, the visible range after scrolls, the walk
// over every cell and the cells drawn (exactly the visible ones), the kinds of the separator
// lines, the titles' selection and double click, zero counts, and the skinned grid's
// whole-cell scrolling.

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqGrille.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <set>
#include <utility>

#include <gtest/gtest.h>

namespace {

using Cellules = std::set<std::pair<int, int>>;

// 10 columns and 20 rows of which 4 x 5 show.
template <class TGrilleT>
struct GrilleEssai {
    GrilleEssai() {
        G.resize(420, 330);
        G.SetColCount(10);
        G.SetRowCount(20);
        G.SetVisibleCol(4);
        G.SetVisibleRow(5);
        G.OnDrawCell = [this](TCustomGrille*, int c, int r, const QRect&) { Dessinees.insert({c, r}); };
        G.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&G));
    }
    Cellules Peindre() {
        Dessinees.clear();
        G.PanneauCellules()->repaint();
        return Dessinees;
    }
    TGrilleT G;
    Cellules Dessinees;
};

Cellules Bloc(int c0, int r0, int nc, int nr) {
    Cellules s;
    for (int c = c0; c < c0 + nc; ++c)
        for (int r = r0; r < r0 + nr; ++r) s.insert({c, r});
    return s;
}

} // namespace

TEST(GrilleCellules, CellUnderAPointIsClampedToTheCells) {
    GrilleEssai<TCustomGrille> e;
    auto& g = e.G;
    const int cw = g.ColWidth(), rh = g.RowHeight();
    ASSERT_GT(cw, 0);
    ASSERT_GT(rh, 0);
    EXPECT_EQ(g.VisibleCol(), 4);
    // The scroll box shows exactly the visible cells and their frame line.
    EXPECT_EQ(g.PanneauCellules()->width(), 4 * cw + 1);
    EXPECT_EQ(g.PanneauCellules()->height(), 5 * rh + 1);
    struct Cas {
        int x, y, c, r;
    };
    for (const Cas& k : {Cas{0, 0, 0, 0}, Cas{cw - 1, rh - 1, 0, 0}, Cas{cw, rh, 1, 1}, Cas{3 * cw + 2, 7 * rh, 3, 7},
                         Cas{-5, -5, 0, 0}, Cas{100 * cw, 100 * rh, 9, 19}}) {
        const TCoordonneeGrille cell = g.CelluleEnPosition(k.x, k.y);
        EXPECT_EQ(cell, (TCoordonneeGrille{k.c, k.r})) << k.x << "," << k.y;
    }
    g.SetColCount(0);
    EXPECT_EQ(g.CelluleEnPosition(10, 10).Colonne, -1) << "no column";
    EXPECT_FALSE(g.ScrollBox()->isVisible()) << "no cells, no scroll box";
    g.SetColCount(3);
    EXPECT_TRUE(g.ScrollBox()->isVisible());
    EXPECT_EQ(g.GetTopLeft(), (TGrilleCoord{0, 0}));
    g.SetColCount(-1);
    EXPECT_EQ(g.ColCount(), 3) << "a negative count is ignored";
}

TEST(GrilleCellules, WalksEveryCellAndDrawsExactlyTheVisibleOnes) {
    GrilleEssai<TCustomGrille> e;
    auto& g = e.G;
    int sauves = 0, premiers = 0, avances = 0, restaures = 0;
    g.SurSauverPointeursLigne = [&](TCustomGrille*) { ++sauves; };
    g.SurAccederAuPremierLigne = [&](TCustomGrille*, const TCoordonneeGrille& c) { premiers += c.Ligne == 0; };
    g.SurAvancerColonne = [&](TCustomGrille*, const TCoordonneeGrille&) { ++avances; };
    g.SurRestaurerPointeursColonne = [&](TCustomGrille*) { ++restaures; };
    EXPECT_EQ(e.Peindre(), Bloc(0, 0, 4, 5));
    EXPECT_EQ(sauves, 1);
    EXPECT_EQ(premiers, 1);
    EXPECT_EQ(avances, 10 * 20 - 1) << "every cell walked, visible or not";
    EXPECT_EQ(restaures, 1);

    // Scrolled by three columns and seven rows: the visible range follows.
    g.SetTopLeft(3, 7);
    EXPECT_EQ(g.GetTopLeft(), (TGrilleCoord{3, 7}));
    EXPECT_EQ(e.Peindre(), Bloc(3, 7, 4, 5));
    // To the end, then made visible again from there.
    g.SetTopLeft(100, 100);
    EXPECT_EQ(g.GetTopLeft(), (TGrilleCoord{6, 15})) << "clamped to the last full page";
    EXPECT_EQ(e.Peindre(), Bloc(6, 15, 4, 5));
    g.RendreVisible({2, 16});
    EXPECT_EQ(g.GetTopLeft(), (TGrilleCoord{2, 15})) << "the cell becomes the first visible column; its row shows already";
    g.RendreVisible({9, 0});
    EXPECT_EQ(g.GetTopLeft(), (TGrilleCoord{6, 0})) << "the last visible column, the first row";

    // Only the cells in a partial repaint's region are drawn; the walk still covers every cell.
    g.SetTopLeft(0, 0);
    QApplication::processEvents(); // the scroll's own repaint
    e.Dessinees.clear();
    avances = 0;
    g.PanneauCellules()->repaint(QRect(g.ColWidth() + 2, g.RowHeight() + 2, 2, 2));
    EXPECT_EQ(e.Dessinees, Bloc(1, 1, 1, 1));
    EXPECT_EQ(avances, 199);
}

TEST(GrilleCellules, TopLeftEventsAndCellRectangles) {
    GrilleEssai<TCustomGrille> e;
    auto& g = e.G;
    std::vector<std::pair<TGrilleCoord, TGrilleCoord>> deplacements;
    int changements = 0;
    g.OnTopLeftMoved = [&](TCustomGrille*, TGrilleCoord a, TGrilleCoord n) { deplacements.push_back({a, n}); };
    g.OnTopLeftChanged = [&](TCustomGrille*) { ++changements; };
    g.SetTopLeft(0, 2);
    ASSERT_EQ(deplacements.size(), 1u) << "a new row alone moves only the vertical bar";
    EXPECT_EQ(deplacements[0].first, (TGrilleCoord{0, 0}));
    EXPECT_EQ(deplacements[0].second, (TGrilleCoord{0, 2}));
    EXPECT_EQ(changements, 1);

    QRect rect1;
    g.OnDrawCell = [&](TCustomGrille*, int c, int r, const QRect& R) {
        if (c == 1 && r == 2) rect1 = R;
    };
    e.Peindre();
    const int cw = g.ColWidth(), rh = g.RowHeight();
    EXPECT_EQ(rect1, QRect(1 + cw, 1 + 2 * rh, cw, rh)) << "the rectangle reaches over the line after the cell";
}

TEST(GrilleCellules, SeparatorKindPerLine) {
    GrilleEssai<TCustomGrille> e;
    auto& g = e.G;
    struct Cas {
        int parLigne, ligne;
        TSeparateurGrille genre;
    };
    for (const Cas& k : {Cas{2, 0, ssPlein}, Cas{2, 1, ssDemi}, Cas{2, 2, ssPlein}, Cas{2, 3, ssDemi}, Cas{4, 0, ssPlein},
                         Cas{4, 1, ssTiers}, Cas{4, 2, ssDemi}, Cas{4, 3, ssTiers}, Cas{4, 4, ssPlein}, Cas{1, 5, ssPlein}}) {
        g.SetCellulesParLigne(k.parLigne);
        EXPECT_EQ(g.SeparateurLigne(ssHorizontal, k.ligne), k.genre) << k.parLigne << " " << k.ligne;
    }
    g.SetCellulesParColonne(3);
    EXPECT_EQ(g.SeparateurLigne(ssVertical, 3), ssPlein);
    EXPECT_EQ(g.SeparateurLigne(ssVertical, 1), ssDemi);

    // The owner's answer wins, line by line; ssDefaut leaves the rule.
    std::vector<TCoordonneeGrille> demandes;
    g.SurRequeteSeparateurGrille = [&](TCustomGrille*, TDirectionStyle d, const TCoordonneeGrille& c) {
        if (d == ssHorizontal) demandes.push_back(c);
        return d == ssHorizontal && c.Ligne == 2 ? ssSeparateur : ssDefaut;
    };
    g.SetCellulesParLigne(2);
    EXPECT_EQ(g.SeparateurLigne(ssHorizontal, 2), ssSeparateur);
    EXPECT_EQ(g.SeparateurLigne(ssHorizontal, 3), ssDemi);

    // Painted: the separator line is a 3-pixel gap in the grid's colour, a full line is in
    // LinesColor with the black shadow under it.
    g.SetLinesColor(0x0000FF);
    g.SetGrilleColor(0x00FF00);
    g.SetCell3D(true);
    g.OnDrawCell = [](TCustomGrille* G, int, int, const QRect& R) { G->Canvas()->fillRect(R, Qt::white); };
    demandes.clear();
    const QImage image = g.PanneauCellules()->grab().toImage();
    const int rh = g.RowHeight(), x = g.ColWidth() / 2 + 3;
    EXPECT_EQ(image.pixelColor(x, 2 * rh), QColor(0, 255, 0)) << "separator";
    EXPECT_EQ(image.pixelColor(x, 2 * rh + 1), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(x, 4 * rh), QColor(255, 0, 0)) << "full line";
    EXPECT_EQ(image.pixelColor(x, 4 * rh + 1), QColor(0, 0, 0)) << "its shadow";
    EXPECT_EQ(image.pixelColor(x, 4 * rh + 3), QColor(255, 255, 255)) << "the cell";
    EXPECT_GE(demandes.size(), 20u) << "asked for every line";
}

namespace {
struct InfosHeure : TInfosLibelle {
    explicit InfosHeure(int AHeure) : Heure(AHeure) {}
    int Heure;
};
} // namespace

// The separators of the title bands, read on the painted band: an empty title has none on
// either side, the next one falling midway between its drawn neighbours; the flat style shows the
// separators' colour around the titles with gaps of the band's colour; a row band's tab stops 2
// pixels short of its far edge.
TEST(GrilleCellules, TitleSeparatorsAsPainted) {
    GrilleEssai<TCustomGrille> e;
    auto& g = e.G;
    g.SetTitreColonnes({QStringLiteral("A"), QString(), QStringLiteral("C"), QStringLiteral("D")});
    TCadreLibelles* bande = g.CadreColonnes();
    const int w = g.ColWidth();
    const QRgb trait = VersQColor(g.GetCouleurSeparateurs()).rgb();
    const auto pixel = [](TCadreLibelles* ABande, QPoint ADessin) {
        return ABande->grab().toImage().pixel(ABande->DepuisDessin(ADessin));
    };
    g.SetSeparateurTitreColonne(sp_SimpleTrait);
    // Drawn: titles 1, 3 and 4. Between 1 and 3 the line after column 1; between 3 and 4 the one
    // after column 3; none after column 2.
    EXPECT_EQ(pixel(bande, {w, 2}), trait);
    EXPECT_EQ(pixel(bande, {3 * w, 2}), trait);
    EXPECT_NE(pixel(bande, {2 * w, 2}), trait);

    g.SetSeparateurTitreColonne(sp_Aplat);
    const QRgb fond = pixel(bande, {w, 2});
    EXPECT_NE(fond, trait) << "the gap at a separator has the band's colour";
    EXPECT_EQ(pixel(bande, {w - 3, 2}), fond);
    EXPECT_EQ(pixel(bande, {w + 1, 2}), fond);
    EXPECT_EQ(pixel(bande, {w + 2, 2}), trait);
    EXPECT_EQ(pixel(bande, {w / 2, 2}), trait) << "above a title";
    EXPECT_EQ(pixel(bande, {w / 2, bande->height() - 6}), fond) << "the title itself";

    QStringList lignes;
    for (int i = 0; i < 20; ++i) lignes << QString::number(i);
    g.SetTitreLignes(lignes);
    TCadreLibelles* gauche = g.CadreLignes();
    g.SetSeparateurTitreLigne(sp_Onglet);
    const int h = g.RowHeight(), R = gauche->width() - 1;
    EXPECT_EQ(pixel(gauche, {R - 2, 2 * h}), trait);
    EXPECT_NE(pixel(gauche, {R, 2 * h}), trait);
}

TEST(GrilleCellules, TitleDoubleClickReportsItsObjectAndTitlesSelect) {
    GrilleEssai<TCustomGrille> e;
    auto& g = e.G;
    g.SetEpaisseurTitreLignes(60);
    QStringList titres;
    std::vector<std::unique_ptr<TInfosLibelle>> objets;
    for (int i = 0; i < 20; ++i) {
        titres << QStringLiteral("%1h").arg(8 + i);
        objets.push_back(std::make_unique<InfosHeure>(8 + i));
    }
    g.SetTitreLignes(titres, std::move(objets));
    g.SetVertCadreAdjust(caCenter);
    TInfosLibelle* recu = nullptr;
    QRect rectRecu;
    g.SurTitreLigneDblClickOnLibelle = [&](TCustomGrille*, const QRect& R, TInfosLibelle* I, bool&) {
        recu = I;
        rectRecu = R;
    };
    TCadreLibelles* bande = g.CadreLignes();
    // Never painted since the handler came: nothing to hit.
    EXPECT_EQ(bande->LibelleEnPosition(5, 5), -1);
    bande->repaint();
    const int rh = g.RowHeight();
    ASSERT_GT(bande->GetLibelleRect(2).height(), 0) << "recorded while painting";
    const QPoint centre = bande->DepuisDessin(bande->GetLibelleRect(2).center());
    QTest::mouseDClick(bande, Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_NE(recu, nullptr);
    EXPECT_EQ(static_cast<InfosHeure*>(recu)->Heure, 10);
    EXPECT_EQ(recu->Indice, 2);
    EXPECT_TRUE(rectRecu.contains(bande->mapTo(&g, centre))) << "in the grid's coordinates";

    // Scrolled by three rows: the titles follow the cells.
    g.SetTopLeft(0, 3);
    bande->repaint();
    recu = nullptr;
    QTest::mouseDClick(bande, Qt::LeftButton, Qt::NoModifier, bande->DepuisDessin(bande->GetLibelleRect(4).center()));
    ASSERT_NE(recu, nullptr);
    EXPECT_EQ(static_cast<InfosHeure*>(recu)->Heure, 12);
    EXPECT_LT(bande->DepuisDessin(bande->GetLibelleRect(4).center()).y(), 2 * rh + g.EpaisseurTitreColonnes() + 2)
        << "title 5 is the second one shown";

    // Selection through the titles, as the option allows.
    std::vector<TCoordonneeGrille> lignes;
    g.SurRowSelectionChange = [&](TCustomGrille*, const TCoordonneeGrille& c) { lignes.push_back(c); };
    QTest::mouseClick(bande, Qt::LeftButton, Qt::NoModifier, bande->DepuisDessin(QPoint(10, rh + rh / 2)));
    EXPECT_TRUE(lignes.empty()) << "go_NoSelection";
    g.SetGrilleOption(go_Selection);
    QTest::mouseClick(bande, Qt::LeftButton, Qt::NoModifier, bande->DepuisDessin(QPoint(10, rh + rh / 2)));
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].Ligne, 1);
    EXPECT_EQ(g.LigneSelectionnee(), 2);
    g.SetLigneSelectionnee(2);
    EXPECT_EQ(lignes.size(), 1u) << "the selected row again raises nothing";
    g.SetGrilleOption(go_ColSelection);
    EXPECT_EQ(g.LigneSelectionnee(), 0) << "column selection clears the row";
}

TEST(GrilleCellules, PressOnTheCellsSelectsAndReports) {
    GrilleEssai<TCustomGrille> e;
    auto& g = e.G;
    g.SetGrilleOption(go_Selection);
    g.SetEscapeOptions({es_Clavier});
    std::vector<TCoordonneeGrille> appuis;
    std::vector<TEscapeOption> echappements;
    g.SurGrilleMouseDown = [&](TCustomGrille*, Qt::MouseButton, Qt::KeyboardModifiers, int, int, const TCoordonneeGrille& c) {
        appuis.push_back(c);
    };
    g.SurEscape = [&](TCustomGrille*, TEscapeOption a) { echappements.push_back(a); };
    QTest::mouseClick(g.PanneauCellules(), Qt::LeftButton, Qt::NoModifier, QPoint(2 * g.ColWidth() + 3, 3 * g.RowHeight() + 3));
    ASSERT_EQ(appuis.size(), 1u);
    EXPECT_EQ(appuis[0], (TCoordonneeGrille{2, 3}));
    EXPECT_EQ(g.ColonneSelectionnee(), 3);
    EXPECT_EQ(g.LigneSelectionnee(), 4);
    EXPECT_TRUE(echappements.empty()) << "es_ClickAilleurs not asked for";
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(echappements, std::vector<TEscapeOption>{es_Clavier});
}

// The hint requests the grid receives, as the hint machinery sees them.
struct DemandesHint : QObject {
    int Nombre = 0;
    bool eventFilter(QObject*, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::ToolTip) ++Nombre;
        return false;
    }
};

TEST(GrilleCellules, AHintIsAskedForAgainOnEachNewCellOnlyWhenTheGridHasOne) {
    GrilleEssai<TCustomGrille> e;
    auto& g = e.G;
    DemandesHint demandes;
    g.installEventFilter(&demandes);
    const int cw = g.ColWidth(), rh = g.RowHeight();
    const auto survoler = [&](int x, int y) { QTest::mouseMove(g.PanneauCellules(), QPoint(x, y)); };
    survoler(3, 3);
    survoler(cw + 3, 3);
    EXPECT_EQ(demandes.Nombre, 0) << "a grid without hint asks for none";

    g.setToolTip(QStringLiteral("Disponibilités"));
    survoler(cw + 5, 5);
    EXPECT_EQ(demandes.Nombre, 1) << "the cell was not hinted yet";
    survoler(cw + 7, 7);
    EXPECT_EQ(demandes.Nombre, 1) << "same cell";
    survoler(cw + 7, rh + 7);
    EXPECT_EQ(demandes.Nombre, 2) << "a new cell";

    int requetes = 0;
    g.SurRequeteAfficherHint = [&](TCustomGrille*, int, int, const TCoordonneeGrille&) { return ++requetes == 2; };
    survoler(2 * cw + 3, rh + 3);
    survoler(2 * cw + 5, rh + 5);
    EXPECT_EQ(requetes, 2);
    EXPECT_EQ(demandes.Nombre, 3) << "the owner decides";
}

TEST(GrilleSkinnee, ScrollsByWholeCellsAndTruncatesTheTopLeft) {
    GrilleEssai<TVqCustomGrille> e;
    auto& g = e.G;
    EXPECT_EQ(g.CouleurDesLignes(), clBlack) << "no skin data: black lines";
    EXPECT_EQ(g.GetCouleurSeparateurs(), 0);
    QScrollBar* barre = g.ScrollBox()->verticalScrollBar();
    const int rh = g.RowHeight();
    std::vector<std::pair<TGrilleCoord, TGrilleCoord>> deplacements;
    g.OnTopLeftMoved = [&](TCustomGrille*, TGrilleCoord a, TGrilleCoord n) { deplacements.push_back({a, n}); };
    // A drag of the thumb within the same cell neither moves nor reports.
    barre->setSliderDown(true);
    barre->setSliderPosition(rh / 2);
    EXPECT_EQ(barre->value(), 0);
    EXPECT_TRUE(deplacements.empty());
    // Past two and a half cells: two whole cells.
    barre->setSliderPosition(2 * rh + rh / 2);
    barre->setSliderDown(false);
    EXPECT_EQ(barre->value(), 2 * rh);
    ASSERT_FALSE(deplacements.empty());
    EXPECT_EQ(deplacements.back().second, (TGrilleCoord{0, 2}));
    EXPECT_EQ(deplacements.back().first, (TGrilleCoord{0, 0}));
    barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(g.GetTopLeft(), (TGrilleCoord{0, 3}));
    EXPECT_EQ(e.Peindre(), Bloc(0, 3, 4, 5));
}
