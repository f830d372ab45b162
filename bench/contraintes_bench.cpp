// The evaluation of a course under the engine's real constraint sets, on the synthetic schools
// of engine/tests/EcoleAleatoireEssai.h (scaled: 6 days of 16 places, two fortnights, three
// periods, every course placed and linked to one teacher, one class or part and one room), in
// best-place mode with the resource scoring. Rows are named
// Contraintes/<courses>/<courses per resource>/<set>, the set being 0 for the non-simultaneity
// constraints of the catalogue alone, 1 for the whole ordinary set, 2 for the whole substitute
// set; read the ratios of rows of one run:
// - Contraintes/2000/25/1 against Contraintes/2000/25/0: what the rest of the catalogue costs
//   (goal 3x);
// - Contraintes/2000/25/2 against Contraintes/2000/25/1: the substitute set costs no more;
// - Contraintes/10000/25/1 against Contraintes/100/25/1: nothing grows with the base (goal 1.5x).
// Counter: allocations per evaluation after warm-up (goal 0; global operator new counted here).
// Familles/2000/25 evaluates with the engine's profiler on and prints, at the end of the run, each
// constraint's accumulated time (milliseconds) over the row's last pass, by level in set order.
// Ratios/2000/25 times the evaluations under the substitute set and under the ordinary set in
// turn, round after round (bench/RatiosBanc.h): substitut_sur_ordinaire (goal 1), the median of
// the rounds with its spread.
//
//     build-release/bench/tlx_bench_contraintes --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench/CompteurAllocations.h"
#include "bench/EcoleEchelleBanc.h"
#include "bench/RatiosBanc.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/foundations/WinProfilCalcul.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/EcoleEssai.h"
#include "foundation/product/OptionsLibrairies.h"
#include "tables/common/tests/BaseEnServiceEssai.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t Jours = 6, PlacesParJour = 16;
constexpr int32_t NumeroBase = 5;
constexpr size_t CoursEvalues = 64;

class TEcoleContraintes : public TEcoleEchelleBanc {
public:
    TEcoleContraintes(int32_t ACours, int32_t ACoursParRessource)
        : TEcoleEchelleBanc(uint32_t(60 + ACours + ACoursParRessource), ACours, ACoursParRessource, Jours,
                            PlacesParJour) {
        // Each course its own, not a session of one course with all the others.
        for (uint32_t c : Ecole.Cours) ModifierCours(c, [&](TypeCours& x) { x.IdentifiantCours = 1000 + c; });
        Evalues = CoursSimplesAuHasard(CoursEvalues);
    }

    std::vector<uint32_t> Evalues;
};

TEcoleContraintes& Ecole(int32_t ACours, int32_t ACoursParRessource) {
    return EcoleEnCache<TEcoleContraintes>(ACours, ACoursParRessource);
}

// The school in service as the engine's base for a row, its evaluation weeks computed and its
// occupation table fresh.
class TEnService {
public:
    explicit TEnService(TEcoleContraintes& AEcole) : FService(AEcole.B, NumeroBase) {
        CalculerParametresEvaluation(*AEcole.B);
        CreerTableOccupations();
    }
    ~TEnService() { LibererTableOccupations(); }

private:
    TBaseEnServiceEssai FService;
};

// Set 0: the catalogue's non-simultaneity entries alone; 1 and 2: the builder's ordinary and
// substitute sets.
std::unique_ptr<TJeuDeContraintesCours> Jeu(const TypeInfoGrilleCalcul& AInfo, int64_t ASorte) {
    std::unique_ptr<TJeuDeContraintesCours> jeu;
    if (ASorte != 0) {
        CreerJeuDeContraintesCours(jeu, AInfo, ASorte == 2);
        return jeu;
    }
    jeu = std::make_unique<TJeuDeContraintesCours>(std::make_unique<TContexteContraintesCours>(BaseXiMoteur(), AInfo),
                                                   TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(false), false);
    for (const TypeEntreeCatalogueContraintes& e : CatalogueContraintesCours())
        if (e.Creer && std::u16string_view(e.NomClasse).starts_with(u"TContrainteNonSimultaneite"))
            jeu->AjouterContraintes(e.Niveau, {e.Creer(e, false)});
    return jeu;
}

void BM_Contraintes(benchmark::State& AEtat) {
    TEcoleContraintes& ecole = Ecole(int32_t(AEtat.range(0)), int32_t(AEtat.range(1)));
    TEnService service(ecole);
    TValeursPlaces grille(ecole.Info);
    std::unique_ptr<TJeuDeContraintesCours> jeu = Jeu(ecole.Info, AEtat.range(2));
    size_t i = 0;
    auto evaluer = [&] {
        jeu->AppliquerContraintesCoursNumero(ecole.Evalues[i++ % ecole.Evalues.size()], CDomainePlein,
                                             meEvaluerCoursMeilleurePlace, false, {}, grille);
    };
    for (size_t k = 0; k < 2 * ecole.Evalues.size(); ++k) evaluer(); // warm-up
    BoucleAvecAllocations(AEtat, evaluer);
}

// The profiler's time per constraint of the ordinary set, printed once per run.
void BM_Familles(benchmark::State& AEtat) {
    TEcoleContraintes& ecole = Ecole(int32_t(AEtat.range(0)), int32_t(AEtat.range(1)));
    TEnService service(ecole);
    TValeursPlaces grille(ecole.Info);
    std::unique_ptr<TJeuDeContraintesCours> jeu = Jeu(ecole.Info, 1);
    const bool actif = OptionsLibrairies.trace.actif;
    OptionsLibrairies.trace.actif = true;
    TracesCalculateur()->ActiverTrace(tcProfilage, true);
    jeu->InitialiserProfils();
    size_t i = 0;
    for (auto _ : AEtat) {
        jeu->AppliquerContraintesCoursNumero(ecole.Evalues[i++ % ecole.Evalues.size()], CDomainePlein,
                                             meEvaluerCoursMeilleurePlace, false, {}, grille);
        benchmark::ClobberMemory();
    }
    TracesCalculateur()->ActiverTrace(tcProfilage, false);
    OptionsLibrairies.trace.actif = actif;
    // The benchmark calls the row several times, the last with the most iterations: the table of
    // the last call is printed when the program ends.
    static struct TTable {
        std::string Texte;
        ~TTable() { std::fputs(Texte.c_str(), stdout); }
    } table;
    table.Texte = "Time per constraint over " + std::to_string(AEtat.iterations()) + " evaluations (ms):\n";
    for (int32_t n = 0; n < TJeuDeContraintes::NombreNiveaux; ++n)
        for (const auto& c : jeu->ContraintesDeNiveau(n)) {
            const String nom = c->ClassName();
            char ligne[128];
            std::snprintf(ligne, sizeof ligne, "  %d %-48s %u\n", n, std::string(nom.begin(), nom.end()).c_str(),
                          c->Profil() ? c->Profil()->Cumul() : 0u);
            table.Texte += ligne;
        }
}

// The substitute set against the ordinary set on the same evaluations, timed in turn.
void BM_Ratios(benchmark::State& AEtat) {
    TEcoleContraintes& ecole = Ecole(int32_t(AEtat.range(0)), int32_t(AEtat.range(1)));
    TEnService service(ecole);
    TValeursPlaces grille(ecole.Info);
    std::unique_ptr<TJeuDeContraintesCours> ordinaire = Jeu(ecole.Info, 1), substitut = Jeu(ecole.Info, 2);
    // A pass over the evaluated courses under one set, then under the other, timed whole in
    // processor time (reading that clock costs microseconds): a round keeps each set's lowest pass.
    auto passe = [&](TJeuDeContraintesCours& AJeu) {
        const double debut = TempsProcesseur();
        for (uint32_t c : ecole.Evalues) {
            AJeu.AppliquerContraintesCoursNumero(c, CDomainePlein, meEvaluerCoursMeilleurePlace, false, {}, grille);
            benchmark::ClobberMemory();
        }
        return TempsProcesseur() - debut;
    };
    passe(*ordinaire);
    passe(*substitut);
    TRatiosAlternes ratios;
    for (auto _ : AEtat)
        for (int tour = 0; tour < ToursBanc(21); ++tour) {
            const auto [s, o] = MinimumsAlternes(3, [&] { return passe(*substitut); }, [&] { return passe(*ordinaire); });
            ratios.Ajouter(s, o);
        }
    ratios.Publier(AEtat, "substitut_sur_ordinaire", 1);
}

BENCHMARK(BM_Contraintes)
    ->ArgNames({"cours", "par_ressource", "jeu"})
    ->Args({2000, 25, 0})
    ->Args({2000, 25, 1})
    ->Args({2000, 25, 2})
    ->Args({100, 25, 1})
    ->Args({10000, 25, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Familles)->ArgNames({"cours", "par_ressource"})->Args({2000, 25})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ratios)->ArgNames({"cours", "par_ressource"})->Args({2000, 25})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
