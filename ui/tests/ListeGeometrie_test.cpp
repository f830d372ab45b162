// The list's model and layout: extent arrays, counts and fixed parts, the selection's numbering,
// cell and zone rectangles, the cell under a point, column-border hot zones, the largest
// top-left cell and the scroll ranges, with fixed rows and columns, mixed sizes and scrolling.

#include "ui/tests/ListeEssai.h"

#include <QScrollBar>

#include <map>

#include <gtest/gtest.h>

namespace {

// Columns 30, 50, 40, 60, 20 (one fixed), rows of 19 but row 2 of 30 (one fixed), 150 x 100.
struct Grille : testing::Test {
    Grille() : Essai({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")}, 9) {
        L().SetFixedCols(1);
        int i = 1;
        for (int w : {30, 50, 40, 60, 20}) L().SetLargeurColParNum(i++, w);
        L().SetRowHeights(2, 30);
        L().SetOptions(L().Options() + TListOptions{goColSizing});
        L().resize(150, 100);
    }
    TTlxStringList& L() { return *Essai.Liste; }
    TListeEssai Essai;
};

QRect R(int x, int y, int w, int h) { return {x, y, w, h}; }

} // namespace

TEST(ListeModele, ExtentArraysAndTheirErrors) {
    TEtendue e;
    ModifierEtendue(e, 0, 3, 64);
    EXPECT_EQ(e, (TEtendue{3, 64, 64, 64}));
    e[2] = 10;
    AjusterEtendue(e, 5, 7);
    EXPECT_EQ(e, (TEtendue{5, 64, 10, 64, 7, 7})) << "entries kept, new ones defaulted";
    DeplacerDansEtendue(e, 2, 4);
    EXPECT_EQ(e, (TEtendue{5, 64, 64, 7, 10, 7}));
    const auto message = [](auto f) {
        try {
            f();
        } catch (const EInvalidListOperation& x) {
            return QString::fromStdU16String(x.Message());
        }
        return QString();
    };
    EXPECT_EQ(message([&] { ModifierEtendue(e, 6, 1, 0); }), QStringLiteral("Index de grille hors limites"));
    EXPECT_EQ(message([&] { ModifierEtendue(e, 0, -6, 0); }), QStringLiteral("Trop de lignes ou colonnes supprimées"));
    EXPECT_EQ(message([&] { ModifierEtendue(e, 0, 0x7FFFFFF, 0); }), QStringLiteral("Grille trop grande pour l'opération"));
    ModifierEtendue(e, 0, -5, 0);
    EXPECT_TRUE(e.empty()) << "a count of 0 frees the block";
}

TEST(ListeModele, SizesCountsAndFixedParts) {
    TListeEssai essai({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 4);
    TTlxStringList& l = *essai.Liste;
    TTlxStringList neuve;
    EXPECT_EQ(neuve.GetColWidths(3), 64);
    EXPECT_EQ(neuve.GetRowHeights(3), 19);
    EXPECT_TRUE(neuve.LargeursColonnes().empty()) << "no block until a width is set";
    l.SetColWidths(1, 2);
    EXPECT_EQ(l.GetColWidths(1), 5) << "the minimum";
    l.SetDefaultMinColWidth(30);
    EXPECT_EQ(l.GetColWidths(1), 30);
    EXPECT_EQ(l.GetColWidths(0), 60);
    EXPECT_EQ(l.LargeursColonnes()[0], 3) << "the block's count unchanged";

    TTlxStringList c;
    c.SetColCount(0);
    EXPECT_EQ(c.ColCount(), 0);
    c.SetColCount(-3);
    EXPECT_EQ(c.ColCount(), 1);
    c.SetRowCount(4);
    c.SetFixedRows(4);
    EXPECT_EQ(c.FixedRows(), 4) << "as many fixed rows as rows is accepted";
    EXPECT_THROW(c.SetFixedRows(5), EInvalidListOperation);
    int signales = 0;
    c.OnRowCountChanged = [&](TTlxCustomAbstractList*) { ++signales; };
    c.SetRowCount(c.RowCount());
    EXPECT_EQ(signales, 1) << "the same count still tells";

    TTlxStringList o;
    o.SetFixedRows(0);
    o.SetTlxOptions({AvecMultiSelec, SansSelection, AvecCreation});
    EXPECT_FALSE(o.TlxOptions().Contains(AvecMultiSelec));
    EXPECT_EQ(o.FixedRows(), 1) << "a creation line needs a fixed row";

    // In the skinned mode the creation line is the skinned list's (white), not the bare list's
    // light cyan; a colour of the owner's stays.
    TTlxStringList s;
    const TColor nue = s.CreateColor();
    s.SetModeSkinne(true);
    EXPECT_EQ(s.CreateColor(), clWhite);
    s.SetModeSkinne(false);
    EXPECT_EQ(s.CreateColor(), nue);
    s.SetCreateColor(0x123456);
    s.SetModeSkinne(true);
    EXPECT_EQ(s.CreateColor(), TColor(0x123456));
}

TEST(ListeModele, SelectedLinesAreNumberedFromTheFirstDataRow) {
    TListeEssai essai;
    TTlxStringList& l = *essai.Liste;
    const uint32_t valeurs[] = {0, 2};
    l.DefinirLignesSelectionnees(valeurs);
    EXPECT_EQ(essai.Selection(), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(l.GetLigneSelectionnee(0), 0u);
    EXPECT_EQ(l.GetLigneSelectionnee(1), 1u);
    EXPECT_EQ(l.GetLigneSelectionnee(3), 0u);
    EXPECT_THROW(l.DeplacerCourant(0, 99, true), EInvalidListOperation);
}

TEST_F(Grille, TheLayoutRecord) {
    InfosDessin i;
    L().CalculerInfosDessin(i);
    EXPECT_EQ(i.LimiteFixeH, 31);
    EXPECT_EQ(i.LimiteFixeV, 20);
    EXPECT_EQ(i.LimiteDefilementH, 150);
    EXPECT_EQ(i.LimiteGrilleH, 150) << "the columns pass the scrolling limit";
    EXPECT_EQ(i.DerniereColonneVisible, 2);
    EXPECT_EQ(i.LimiteVisibleH, 123);
    EXPECT_EQ(i.LimiteGrilleV, 100);
    EXPECT_EQ(i.DerniereLigneVisible, 3);
    EXPECT_EQ(i.LimiteVisibleV, 91);
    EXPECT_EQ(L().VisibleRowCount(), 3);
}

TEST_F(Grille, CellAndZoneRectanglesWithScrolledPositions) {
    struct Cas {
        TListCoord HautGauche;
        QRect Zone; // cells: left, top, right, bottom
        QRect Attendu;
    };
    const Cas cas[] = {
        {{1, 1}, QRect(QPoint(0, 0), QPoint(0, 0)), R(0, 0, 30, 19)},
        {{1, 1}, QRect(QPoint(1, 1), QPoint(1, 1)), R(31, 20, 50, 19)},
        {{1, 1}, QRect(QPoint(2, 2), QPoint(2, 2)), R(82, 40, 40, 30)},
        {{1, 1}, QRect(QPoint(1, 0), QPoint(2, 0)), R(31, 0, 91, 19)},
        {{1, 1}, QRect(QPoint(0, 1), QPoint(0, 3)), R(0, 20, 30, 70)},
        {{1, 1}, QRect(QPoint(3, 1), QPoint(3, 1)), R(123, 20, 27, 19)}, // cut at the client's edge
        {{2, 4}, QRect(QPoint(2, 4), QPoint(2, 4)), R(31, 20, 40, 19)},
        {{2, 4}, QRect(QPoint(1, 1), QPoint(1, 1)), QRect()}, // scrolled out
        {{2, 4}, QRect(QPoint(1, 4), QPoint(3, 4)), R(31, 20, 101, 19)}, // starts at LeftCol
        {{2, 4}, QRect(QPoint(0, 0), QPoint(0, 0)), R(0, 0, 30, 19)}, // fixed cells stay
    };
    for (const Cas& c : cas) {
        L().DeplacerHautGauche(c.HautGauche.X, c.HautGauche.Y);
        EXPECT_EQ(L().RectangleZone(c.Zone.left(), c.Zone.top(), c.Zone.right(), c.Zone.bottom()), c.Attendu)
            << c.Zone.left() << "," << c.Zone.top() << " from " << c.HautGauche.X << "," << c.HautGauche.Y;
    }
}

TEST_F(Grille, TheCellUnderAPoint) {
    struct Cas {
        QPoint P;
        TListCoord Attendu;
    };
    const Cas cas[] = {
        {{0, 0}, {0, 0}},     {{30, 5}, {0, 0}},    {{31, 5}, {1, 0}},     {{31, 20}, {1, 1}},   {{85, 45}, {2, 2}},
        {{149, 95}, {3, 4}},  {{-1, 5}, {-1, -1}},  {{5, -1}, {-1, -1}},   {{151, 5}, {-1, -1}}, {{5, 101}, {-1, -1}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(L().CelluleALaPosition(c.P.x(), c.P.y()), c.Attendu) << c.P.x() << "," << c.P.y();
    L().DeplacerHautGauche(2, 4);
    EXPECT_EQ(L().CelluleALaPosition(35, 25), (TListCoord{2, 4}));
    // Below the last row, inside the client: no cell.
    L().SetRowCount(3);
    L().DeplacerHautGauche(1, 1);
    EXPECT_EQ(L().CelluleALaPosition(40, 80), (TListCoord{-1, -1}));
}

TEST_F(Grille, ColumnBorderHotZones) {
    const auto zone = [&](int AX, int AY) {
        InfosDessin i;
        int32_t decalage, position, numero;
        uint8_t etat;
        L().CalculerEtatRedimensionnement(AX, AY, i, decalage, position, numero, etat);
        return etat == 3 ? numero : -1;
    };
    // The border after column 1 lies at x 81: the zone spans 78 to 85.
    EXPECT_EQ(zone(77, 5), -1);
    EXPECT_EQ(zone(78, 5), 1);
    EXPECT_EQ(zone(85, 5), 1);
    EXPECT_EQ(zone(86, 5), -1);
    EXPECT_EQ(zone(80, 30), -1) << "only over the titles";
    EXPECT_EQ(zone(10, 5), -1) << "not over the fixed columns";
    L().SetListLineWidth(9);
    // Borders move: column 1 ends at 39 + 50 = 89; the zone spans 89 to 98.
    EXPECT_EQ(zone(88, 5), -1);
    EXPECT_EQ(zone(89, 5), 1);
    EXPECT_EQ(zone(98, 5), 1);
    L().SetOptions(L().Options() - TListOptions{goColSizing});
    EXPECT_EQ(zone(89, 5), -1) << "without goColSizing";
}

TEST_F(Grille, LargestTopLeftAndScrollRanges) {
    InfosDessin i;
    L().CalculerInfosDessin(i);
    EXPECT_EQ(L().CalculerHautGaucheMax({4, 9}, i), (TListCoord{3, 6}));
    L().MettreAJourPlagesDefilement();
    EXPECT_EQ(L().verticalScrollBar()->maximum(), 5);
    EXPECT_EQ(L().horizontalScrollBar()->maximum(), 2);
    L().verticalScrollBar()->setValue(5);
    EXPECT_EQ(L().TopRow(), 6) << "the bar's end is the largest top-left";
    L().verticalScrollBar()->setValue(0);
    EXPECT_EQ(L().TopRow(), 1);
    L().horizontalScrollBar()->setValue(2);
    EXPECT_EQ(L().LeftCol(), 3);

    // Rows that all fit: nothing to scroll.
    L().SetRowCount(4);
    L().MettreAJourPlagesDefilement();
    EXPECT_EQ(L().verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(L().TopRow(), 1);
    // No fixed row: every row scrolls.
    L().SetFixedRows(0);
    L().SetRowCount(10);
    L().MettreAJourPlagesDefilement();
    L().CalculerInfosDessin(i);
    EXPECT_EQ(L().CalculerHautGaucheMax({4, 9}, i).Y, 5);
}

TEST(ListeDessin, TheDataWalkOfEachZoneAndTheCellStates) {
    TListeEssai essai;
    TTlxStringList& l = *essai.Liste;
    l.SetTlxOptions({AvecMultiSelec, AvecCreation});
    l.SetRowCount(l.RowCount() + 1);
    l.SetFixedRows(2);
    l.SetFixedCols(1);
    l.resize(200, 100);
    std::vector<std::string> parcours;
    l.SurSauverPointeurs = [&](TTlxCustomAbstractList*) { parcours.push_back("sauver"); };
    l.SurAccederAuPremier = [&](TTlxCustomAbstractList*, TListCoord c) {
        parcours.push_back("premier " + std::to_string(c.Y));
        return true;
    };
    l.SurAvancer = [&](TTlxCustomAbstractList*, TListCoord c) {
        parcours.push_back("suivant " + std::to_string(c.Y));
        return true;
    };
    l.SurRestaurerPointeurs = [&](TTlxCustomAbstractList*) { parcours.push_back("restaurer"); };
    std::map<std::pair<int, int>, TListTlxDrawState> etats;
    const auto etat = [&](int c, int r) { return etats[std::make_pair(c, r)]; };
    l.OnDrawCell = [&](TTlxCustomAbstractList*, int c, int r, QRect&, TListTlxDrawState s) { etats[std::make_pair(c, r)] = s; };
    const uint32_t selection[] = {0};
    l.DefinirLignesSelectionnees(selection); // line 0 + 2 fixed rows: line 2, row 3
    QImage image(l.size(), QImage::Format_RGB32);
    l.viewport()->render(&image);
    // Two zones hold data rows (fixed columns and scrolling area): two walks from row 2.
    const std::vector<std::string> zone = {"sauver", "premier 2", "suivant 3", "suivant 4", "restaurer"};
    std::vector<std::string> attendu = zone;
    attendu.insert(attendu.end(), zone.begin(), zone.end());
    EXPECT_EQ(parcours, attendu);
    EXPECT_TRUE(etat(0, 0).Contains(gdFixed));
    EXPECT_TRUE(etat(1, 3).Contains(gdSelected));
    EXPECT_FALSE(etat(1, 3).Contains(gdFixed));
    EXPECT_TRUE(etat(0, 3).Contains(gdSelected) && etat(0, 3).Contains(gdFixed));
    l.SetTlxOptions({AvecCreation, SansSelection});
    etats.clear();
    l.viewport()->render(&image);
    EXPECT_FALSE(etat(1, 3).Contains(gdSelected)) << "SansSelection: never drawn selected";
}

TEST(ListeDefilement, ASingleColumnScrollsByPixels) {
    TListeEssai e({QStringLiteral("A")}, 5);
    TTlxStringList& l = *e.Liste;
    l.SetLargeurColParNum(1, 500);
    l.resize(200, 120);
    l.MettreAJourPlagesDefilement();
    QScrollBar* barre = l.horizontalScrollBar();
    EXPECT_EQ(barre->maximum(), 300);
    EXPECT_EQ(barre->singleStep(), l.fontMetrics().horizontalAdvance(QLatin1Char('0')));
    std::vector<int> decalages;
    l.SurDecalageColonne = [&](TTlxCustomAbstractList*, int v) { decalages.push_back(v); };
    barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(l.DecalageColonne(), barre->singleStep());
    barre->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(l.DecalageColonne(), 300) << "the right end: the largest offset";
    barre->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(l.DecalageColonne(), 0);
    EXPECT_EQ(decalages.size(), 3u);
    EXPECT_EQ(l.LeftCol(), 0) << "the column itself never scrolls away";
}

// Both bars shown, each one only for the room the other takes: once the content fits the whole
// area, both go.
TEST(ListeDefilement, BarsThatOnlyNeedEachOtherGo) {
    TListeEssai e({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 6);
    TTlxStringList& l = *e.Liste;
    l.resize(600, 600);
    InfosDessin info;
    l.CalculerInfosDessin(info);
    const QSize contenu(info.LimiteGrilleH + 2, info.LimiteGrilleV + 2);
    l.SetScrollBars(ssBoth);
    // The area shows or hides its bars on a queued signal.
    const auto redimensionner = [&](QSize ATaille) {
        l.resize(ATaille);
        QCoreApplication::processEvents();
    };
    redimensionner(contenu / 2);
    ASSERT_TRUE(l.horizontalScrollBar()->isVisible() && l.verticalScrollBar()->isVisible());
    ASSERT_GT(l.verticalScrollBar()->sizeHint().width(), 2) << "the fixture needs bars wider than its margin";
    redimensionner(contenu);
    EXPECT_FALSE(l.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(l.verticalScrollBar()->isVisible());
    EXPECT_EQ(l.viewport()->size(), contenu);
    redimensionner(contenu - QSize(4, 0));
    EXPECT_TRUE(l.horizontalScrollBar()->isVisible()) << "a column cut off still scrolls";
}
