// A mapping change in the text import's column mapping frame (ui/echanges/importtexte/
// FrameImportSelectionChamps.h) over a preview of 50 lines of 20 columns, offscreen, in a grid
// of the import form's size (960 x 420): a column given another field, the import's preview run
// again over the lines and the whole grid repainted;
// against the headless preview of the same lines with the same mapping change, in the same run.
//
//   changement_correspondance   the frame's change, re-simulated and repainted, over the
//                               headless preview (goal <= 1.3)
//
// Each side reads the thread's processor time; the lowest of alternated measures per round, the
// median ratio over the rounds (TLX_BANC_TOURS, default 11).

#include "bench/ApplicationWidgetsBanc.h"
#include "bench/RatiosBanc.h"
#include "exchange/framework/SimulationImport.h"
#include "foundation/rtl/Streams.h"
#include "ui/echanges/importtexte/FrameImportSelectionChamps.h"

#include <QApplication>
#include <QTableView>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int Colonnes = 20;
constexpr int Lignes = 50;

// Twenty fields: texts of at most 12 characters (the first two mandatory), and whole numbers.
class TImportBanc : public TImport {
    TLX_CLASS(TImportBanc, TImport)
public:
    void DeclarerChamps() override {
        for (int i = 0; i < Colonnes; ++i) {
            const String nom = u"Champ" + IntToStr(i + 1);
            if (i % 4 == 3)
                AjouterChamp(new TChampImportInteger(nom, false, 0, 1000));
            else
                AjouterChamp(new TChampImportString(nom, i < 2, 12));
        }
    }
    void InitialiserImport(TCorrespondanceImport*) override {}
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}
};
TLX_CLASS_IMPL(TImportBanc)

// 50 lines of 20 values, a few too long or not numbers so that cells carry messages.
std::string Texte() {
    std::string t;
    for (int l = 0; l < Lignes; ++l) {
        for (int c = 0; c < Colonnes; ++c) {
            if (c) t += ';';
            if (c % 4 == 3)
                t += (l + c) % 7 == 0 ? "x" + std::to_string(l) : std::to_string((l * 31 + c) % 900);
            else
                t += (l + c) % 9 == 0 ? "VALEUR-TROP-LONGUE-" + std::to_string(l) : "Val" + std::to_string(l) + "_" + std::to_string(c);
        }
        t += "\r\n";
    }
    return t;
}

struct TApercuBanc {
    TViewImportSimulation Vue{tsiTexteAvecSeparateur};
    TMemoryStream Flux;
    std::unique_ptr<TImportBanc> Import = TImportExport::Creer<TImportBanc>();
    TCorrespondanceImport Correspondance{true};
    explicit TApercuBanc(const std::string& ATexte) {
        Flux.WriteBuffer(ATexte.data(), int32_t(ATexte.size()));
        Vue.ViewSourceTxt()->FSeparateurChamps = u';';
        Vue.ViewSourceTxt()->FAvecEntete = false;
        Vue.ViewSourceTxt()->FNombreLignesASimuler = Lignes;
        Vue.SetFichier(&Flux, u"banc.txt");
        for (int c = 0; c < Colonnes; ++c)
            Correspondance.Associer(IntToStr(c + 1), Import->ChercherChampParNom(u"Champ" + IntToStr(c + 1)));
    }
};

std::vector<TypeViewImportExportChamp> ChampsVus() {
    std::vector<TypeViewImportExportChamp> champs;
    for (int i = 0; i < Colonnes; ++i) champs.push_back({u"Champ" + IntToStr(i + 1), u"Champ " + IntToStr(i + 1), 12});
    return champs;
}

template <class F>
double Mesurer(F&& AFaire) {
    const double debut = TempsProcesseur();
    AFaire();
    return TempsProcesseur() - debut;
}

void ChangementCorrespondance(benchmark::State& AEtat) {
    ApplicationWidgetsBanc();
    const std::string texte = Texte();
    TViewImportExportTable table(u"Banc", ClassOf<TImportBanc>(), ChampsVus(), {});

    // The window: the frame shown, every column mapped as the remembered mapping gives it.
    TApercuBanc fenetre(texte);
    TCorrespondanceImport memorisee(true);
    for (int c = 0; c < Colonnes; ++c) memorisee.Associer(IntToStr(c + 1), fenetre.Import->ChercherChampParNom(u"Champ" + IntToStr(c + 1)));
    TFrameImportSelectionChamps cadre;
    cadre.resize(960, 420); // the grid of the import form
    cadre.show();
    while (!cadre.windowHandle() || !cadre.windowHandle()->isExposed()) QApplication::processEvents();
    cadre.Afficher(&fenetre.Vue, &table, true, &memorisee, fenetre.Import.get());
    if (cadre.NombreLignes() != Lignes || cadre.NombreColonnes() != Colonnes) AEtat.SkipWithError("the preview is not 50 x 20");

    // Headless: the same preview with the same change.
    TApercuBanc seule(texte);
    const int positionA = table.GetPositionChampParNom(u"Champ5"), positionB = table.GetPositionChampParNom(u"Champ6");
    bool basculeFenetre = false, basculeSeule = false;
    for (auto _ : AEtat)
        PublierRatioAlterne(
            AEtat, ToursBanc(11),
            [&] {
                return Mesurer([&] {
                    basculeFenetre = !basculeFenetre;
                    cadre.ChoisirChamp(4, basculeFenetre ? positionB : positionA);
                    // The whole grid drawn again (a window repaints only what changed).
                    cadre.AffListe->viewport()->repaint();
                });
            },
            [&] {
                return Mesurer([&] {
                    basculeSeule = !basculeSeule;
                    seule.Correspondance.Associer(u"5", seule.Import->ChercherChampParNom(basculeSeule ? u"Champ6" : u"Champ5"));
                    seule.Vue.Previsualiser(seule.Import.get(), &seule.Correspondance);
                });
            },
            "changement_correspondance", 1.3, "fenetre_s", "sans_fenetre_s");
    AEtat.counters["lignes"] = double(cadre.NombreLignes());
    AEtat.counters["colonnes"] = double(cadre.NombreColonnes());
}

} // namespace

BENCHMARK(ChangementCorrespondance)->Iterations(1)->Unit(benchmark::kMillisecond);
