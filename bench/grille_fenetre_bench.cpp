// The grid of equal cells of the windows (ui/controls/VqGrille.h) against a bare QTableView
// over a QAbstractTableModel of the same strings, in the same run, offscreen: 100 x 100 cells
// of 64 x 19 pixels, 12 x 28 of them shown.
//
//   grille_defilement   shown and painted, then from the top-left a page down at a time to the
//                       last row and a page right at a time to the last column, each page
//                       painted at once; against the same on the table view (goal <= 1.5)
//
// Each side reads the thread's processor time; the lowest of alternated measures per round,
// the median ratio over the rounds (TLX_BANC_TOURS, default 11).

#include "bench/ApplicationWidgetsBanc.h"
#include "bench/RatiosBanc.h"
#include "ui/controls/VqGrille.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int Cote = 100;
constexpr int Largeur = 64;
constexpr int Hauteur = 19;
constexpr int ColonnesVues = 12;
constexpr int LignesVues = 28;

long g_cellulesGrille = 0;
long g_cellulesTable = 0;

const std::vector<QString>& Textes() {
    static const std::vector<QString> textes = [] {
        std::vector<QString> t;
        t.reserve(size_t(Cote) * Cote);
        for (int r = 0; r < Cote; ++r)
            for (int c = 0; c < Cote; ++c) t.push_back(QStringLiteral("%1:%2").arg(r + 1).arg(c + 1));
        return t;
    }();
    return textes;
}

class TModele : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& AParent) const override { return AParent.isValid() ? 0 : Cote; }
    int columnCount(const QModelIndex& AParent) const override { return AParent.isValid() ? 0 : Cote; }
    QVariant data(const QModelIndex& AIndex, int ARole) const override {
        if (ARole != Qt::DisplayRole) return {};
        ++g_cellulesTable;
        return Textes()[size_t(AIndex.row()) * Cote + size_t(AIndex.column())];
    }
};

void Exposer(QWidget& AFenetre) {
    AFenetre.show();
    while (!AFenetre.windowHandle() || !AFenetre.windowHandle()->isExposed()) QApplication::processEvents();
}

std::unique_ptr<TVqCustomGrille> CreerGrille() {
    auto grille = std::make_unique<TVqCustomGrille>();
    grille->SetEpaisseurTitreColonnes(0);
    grille->SetEpaisseurTitreLignes(0);
    grille->SetColCount(Cote);
    grille->SetRowCount(Cote);
    grille->SetVisibleCol(ColonnesVues);
    grille->SetVisibleRow(LignesVues);
    grille->SetCellulesParLigne(1);
    grille->OnDrawCell = [](TCustomGrille* G, int c, int r, const QRect& R) {
        ++g_cellulesGrille;
        G->Canvas()->drawText(R.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              Textes()[size_t(r) * Cote + size_t(c)]);
    };
    // Room for 12 x 28 cells of 64 x 19 and the bars.
    const int barre = grille->ScrollBox()->verticalScrollBar()->sizeHint().width();
    grille->resize(ColonnesVues * Largeur + barre + 4, LignesVues * Hauteur + barre + 4);
    Exposer(*grille);
    return grille;
}

std::unique_ptr<QTableView> CreerTable(TModele& AModele) {
    auto table = std::make_unique<QTableView>();
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(Hauteur);
    table->verticalHeader()->setDefaultSectionSize(Hauteur);
    table->horizontalHeader()->setMinimumSectionSize(Largeur);
    table->horizontalHeader()->setDefaultSectionSize(Largeur);
    table->setModel(&AModele);
    table->resize(ColonnesVues * Largeur + 20, LignesVues * Hauteur + 20);
    Exposer(*table);
    return table;
}

// A page at a time down, then right, each page painted.
void Defiler(QAbstractScrollArea& ADefile, QWidget& AVue, int APasH, int APasV) {
    QScrollBar* h = ADefile.horizontalScrollBar();
    QScrollBar* v = ADefile.verticalScrollBar();
    h->setValue(0);
    v->setValue(0);
    AVue.repaint();
    while (v->value() < v->maximum()) {
        v->setValue(std::min(v->maximum(), v->value() + APasV));
        AVue.repaint();
    }
    while (h->value() < h->maximum()) {
        h->setValue(std::min(h->maximum(), h->value() + APasH));
        AVue.repaint();
    }
}

template <class F>
double Mesurer(F&& AFaire) {
    const double debut = TempsProcesseur();
    AFaire();
    return TempsProcesseur() - debut;
}

void GrilleDefilement(benchmark::State& AEtat) {
    ApplicationWidgetsBanc();
    Textes();
    TModele modele;
    auto grille = CreerGrille();
    auto table = CreerTable(modele);
    if (grille->ScrollBox()->verticalScrollBar()->maximum() == 0 || table->verticalScrollBar()->maximum() == 0)
        AEtat.SkipWithError("nothing to scroll");
    const int pasH = grille->ColWidth() * ColonnesVues, pasV = grille->RowHeight() * LignesVues;
    g_cellulesGrille = g_cellulesTable = 0;
    for (auto _ : AEtat)
        PublierRatioAlterne(
            AEtat, ToursBanc(11),
            [&] { return Mesurer([&] { Defiler(*grille->ScrollBox(), *grille->PanneauCellules(), pasH, pasV); }); },
            [&] { return Mesurer([&] { Defiler(*table, *table->viewport(), ColonnesVues, LignesVues); }); },
            "grille_defilement", 1.5, "grille_s", "table_s");
    AEtat.counters["cellules_grille"] = double(g_cellulesGrille);
    AEtat.counters["cellules_table"] = double(g_cellulesTable);
    AEtat.counters["largeur_cellule"] = double(grille->ColWidth());
    AEtat.counters["hauteur_cellule"] = double(grille->RowHeight());
    if (g_cellulesGrille < Cote || g_cellulesTable < Cote) AEtat.SkipWithError("a side did not paint its pages");
}

} // namespace

BENCHMARK(GrilleDefilement)->Iterations(1)->Unit(benchmark::kMillisecond);
