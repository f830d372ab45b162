// The list control of the windows (ui/controls/TlxStringList.h) against a bare QTableView over
// a QAbstractTableModel of the same strings, in the same run, offscreen, on 10,000 rows of 12
// columns of 64 x 19 pixels in a 800 x 600 window.
//
//   premiere_page   the list made, its columns and rows given, shown and its first page
//                   painted, against the table view made, given its model, shown and painted
//                   (goal <= 1.5)
//   defilement      from the top, 28 rows down at a time to the end, each page painted at once,
//                   against the same scroll of the table view (goal <= 1.5)
//
// Each side reads the thread's processor time; the lowest of alternated measures per round,
// the median ratio over the rounds (TLX_BANC_TOURS; default 11 for the first page, 5 for the
// scroll, whose table side takes seconds).

#include "bench/ApplicationWidgetsBanc.h"
#include "bench/RatiosBanc.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/TlxStringList.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int Lignes = 10000;
constexpr int Colonnes = 12;
constexpr int Largeur = 64;
constexpr int Hauteur = 19;
constexpr int Pas = 28;

// Cells drawn by each side, to tell a paint that did nothing.
long g_cellulesListe = 0;
long g_cellulesTable = 0;
const std::vector<QString>& Textes() {
    static const std::vector<QString> textes = [] {
        std::vector<QString> t;
        t.reserve(size_t(Lignes) * Colonnes);
        for (int r = 0; r < Lignes; ++r)
            for (int c = 0; c < Colonnes; ++c) t.push_back(QStringLiteral("L%1 C%2").arg(r + 1).arg(c + 1));
        return t;
    }();
    return textes;
}

class TModele : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& AParent) const override { return AParent.isValid() ? 0 : Lignes; }
    int columnCount(const QModelIndex& AParent) const override { return AParent.isValid() ? 0 : Colonnes; }
    QVariant data(const QModelIndex& AIndex, int ARole) const override {
        if (ARole != Qt::DisplayRole) return {};
        ++g_cellulesTable;
        return Textes()[size_t(AIndex.row()) * Colonnes + size_t(AIndex.column())];
    }
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override {
        if (ARole != Qt::DisplayRole || AOrientation != Qt::Horizontal) return {};
        return QStringLiteral("Colonne %1").arg(ASection + 1);
    }
};

// Shown and exposed (an offscreen window is exposed once the event loop ran), then painted.
void MontrerEtPeindre(QAbstractScrollArea& AVue) {
    AVue.resize(800, 600);
    AVue.show();
    while (!AVue.windowHandle() || !AVue.windowHandle()->isExposed()) QApplication::processEvents();
    AVue.viewport()->repaint();
}

std::unique_ptr<TTlxStringList> CreerListe() {
    auto liste = std::make_unique<TTlxStringList>();
    for (int c = 0; c < Colonnes; ++c)
        liste->AjouterColonneObj(
            QStringLiteral("C%1").arg(c + 1), Largeur,
            [c](TTlxStringList* L, int, int, QRect& R, TListTlxDrawState) {
                DessinerTexteCellule(*L->GetCanvasDessin(), R, 3, 0, QStringLiteral("Colonne %1").arg(c + 1), 2);
            },
            {},
            [c](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState) {
                ++g_cellulesListe;
                DessinerTexteCellule(*L->GetCanvasDessin(), R, 3, 0,
                                     Textes()[size_t(ARow - L->FixedRows()) * Colonnes + size_t(c)], 2);
            },
            {});
    liste->SetFixedCols(0);
    liste->DefinirNombreLignes(Lignes, 0, 0);
    MontrerEtPeindre(*liste);
    return liste;
}

std::unique_ptr<QTableView> CreerTable(TModele& AModele) {
    auto table = std::make_unique<QTableView>();
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(Hauteur);
    table->verticalHeader()->setDefaultSectionSize(Hauteur);
    table->horizontalHeader()->setMinimumSectionSize(Largeur);
    table->horizontalHeader()->setDefaultSectionSize(Largeur);
    table->setModel(&AModele);
    MontrerEtPeindre(*table);
    return table;
}

// Down Pas rows at a time to the end, each page painted.
template <class V>
void Defiler(V& AVue) {
    QScrollBar* barre = AVue.verticalScrollBar();
    barre->setValue(0);
    AVue.viewport()->repaint();
    while (barre->value() < barre->maximum()) {
        barre->setValue(std::min(barre->maximum(), barre->value() + Pas));
        AVue.viewport()->repaint();
    }
}

template <class F>
double Mesurer(F&& AFaire) {
    const double debut = TempsProcesseur();
    AFaire();
    return TempsProcesseur() - debut;
}

void PremierePage(benchmark::State& AEtat) {
    ApplicationWidgetsBanc();
    Textes();
    TModele modele;
    for (auto _ : AEtat)
        PublierRatioAlterne(
            AEtat, ToursBanc(11), [] { return Mesurer([] { CreerListe(); }); },
            [&] { return Mesurer([&] { CreerTable(modele); }); }, "premiere_page", 1.5, "liste_s", "table_s");
    AEtat.counters["cellules_liste"] = double(g_cellulesListe);
    AEtat.counters["cellules_table"] = double(g_cellulesTable);
    if (g_cellulesListe == 0 || g_cellulesTable == 0) AEtat.SkipWithError("a side painted no cell");
}

void Defilement(benchmark::State& AEtat) {
    ApplicationWidgetsBanc();
    TModele modele;
    auto liste = CreerListe();
    auto table = CreerTable(modele);
    if (liste->verticalScrollBar()->maximum() == 0 || table->verticalScrollBar()->maximum() == 0)
        AEtat.SkipWithError("nothing to scroll");
    g_cellulesListe = g_cellulesTable = 0;
    for (auto _ : AEtat)
        PublierRatioAlterne(
            AEtat, ToursBanc(5), [&] { return Mesurer([&] { Defiler(*liste); }); },
            [&] { return Mesurer([&] { Defiler(*table); }); }, "defilement", 1.5, "liste_s", "table_s");
    AEtat.counters["cellules_liste"] = double(g_cellulesListe);
    AEtat.counters["cellules_table"] = double(g_cellulesTable);
    if (g_cellulesListe < Lignes || g_cellulesTable < Lignes) AEtat.SkipWithError("a side did not paint its pages");
}

} // namespace

BENCHMARK(PremierePage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Defilement)->Iterations(1)->Unit(benchmark::kMillisecond);
