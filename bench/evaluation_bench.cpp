// One evaluation of a course on synthetic schools (engine/tests/EcoleAleatoireEssai.h, scaled:
// 6 days of 16 places, two fortnights, three periods, every course placed and linked to one
// teacher, one class or part and one room), in best-place mode with the test constraint set
// (levels 0 to 3 and the room groups' level, the non-simultaneity constraint among them) and
// the resource scoring. Rows are named
// Evaluation/<courses>/<courses per resource>/<diagnostics>/<possible places>;
// read the ratios of rows of one run:
// - Evaluation/10000/25/0/0 against Evaluation/100/25/0/0: nothing grows with the base (goal 1.3x);
// - Evaluation/2000/100/0/0 against Evaluation/2000/10/0/0: at most linear in the courses sharing
//   a resource (goal 12x);
// - Evaluation/2000/25/0/0 and Evaluation/2000/25/1/0 against Modele/2000/25, a straightforward
//   model that marks the overlapped start places of each cousin in a bitset per week, from
//   lists of the same cousins and weeks made beforehand: goal 15x without diagnostics, 30x
//   with them; the Ratios row gives both from batches of each timed in turn, which a loaded
//   machine disturbs far less than rows run seconds apart;
// - EvaluationAssouplie/2000/25/0/0 against Evaluation/2000/25/0/0: the same evaluations on the
//   relaxed grid with a set of relaxations that are all off and violation management off, as a
//   base without relaxations runs them (goal 1.2x).
// The last argument 1 evaluates in possible-places mode instead (no resource scoring), to show
// what the scoring costs. Counters: allocations per evaluation after warm-up (global operator
// new counted here); the (place, week) pairs an evaluation forbids, on average over the
// warm-up; the cousins the model marks per evaluation.
//
//     build-release/bench/tlx_bench_evaluation --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench/CompteurAllocations.h"
#include "bench/EcoleEchelleBanc.h"
#include "bench/RatiosBanc.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/tests/AssouplissementsEssai.h"
#include "engine/tests/ContraintesEssai.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/EcoleEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t Jours = 6, PlacesParJour = 16, PlacesSemaine = Jours * PlacesParJour;
constexpr int32_t NumeroBase = 5;
constexpr size_t CoursEvalues = 64;

// A cousin's span for the model: its place, length and weeks.
struct TypeEtendue {
    uint32_t Place, Duree;
    uint64_t Semaines;
};

// One evaluated course for the model: its length, the weeks it is evaluated on, and the spans
// of its cousins over all of its resources with the weeks in which they meet.
struct TypeCasModele {
    uint32_t Duree = 1;
    uint64_t Semaines = 0;
    std::vector<TypeEtendue> Cousins;
};

class TEcoleBanc : public TEcoleEchelleBanc {
public:
    TEcoleBanc(int32_t ACours, int32_t ACoursParRessource)
        : TEcoleEchelleBanc(uint32_t(58 + ACours + ACoursParRessource), ACours, ACoursParRessource, Jours,
                            PlacesParJour),
          Evalues(CoursSimplesAuHasard(CoursEvalues)) {}

    // The model's cases: the cousins each evaluated course meets, per resource, and their weeks,
    // as a noting constraint of the set sees them in one evaluation.
    std::vector<TypeCasModele> CasModele() {
        TJeuContraintesEssai jeu = CreerJeuContraintesEssai(B, Info, {.NonSimultaneite = false, .Noter = true});
        TValeursPlaces grille(Info);
        std::vector<TypeCasModele> cas;
        for (uint32_t c : Evalues) {
            jeu.Cousins->Notes.clear();
            jeu->AppliquerContraintesCoursNumero(c, CDomainePlein, meEvaluerCoursMeilleurePlace, false, {}, grille);
            TypeCasModele m;
            m.Duree = B->XiCours()->GetArticle(c, 2)->Contenu().Duree;
            for (const TypeNoteCousinEssai& n : jeu.Cousins->Notes) {
                const TypeCours x = B->XiCours()->GetArticle(n.Cousin, 2)->Contenu();
                m.Semaines |= n.Semaines;
                if (x.Place < PlacesSemaine && x.Duree > 0) m.Cousins.push_back({x.Place, x.Duree, n.Semaines});
            }
            cas.push_back(std::move(m));
        }
        return cas;
    }

    std::vector<uint32_t> Evalues;
};

TEcoleBanc& Ecole(int32_t ACours, int32_t ACoursParRessource) {
    return EcoleEnCache<TEcoleBanc>(ACours, ACoursParRessource);
}

// The school in service as the engine's base for the time of a row, its evaluation weeks computed.
class TEnService {
public:
    explicit TEnService(TEcoleBanc& AEcole) : FService(AEcole.B, NumeroBase) { CalculerParametresEvaluation(*AEcole.B); }

private:
    TBaseEnServiceEssai FService;
};

// The evaluations of a row on AGrille, the school in service.
void MesurerEvaluations(benchmark::State& AEtat, TEcoleBanc& ecole, TValeursPlaces& grille) {
    const bool diagnostic = AEtat.range(2) != 0;
    const TypeModeEvaluationCours mode = AEtat.range(3) ? meEvaluerCoursPlacesPossibles : meEvaluerCoursMeilleurePlace;
    // The engine's collectors, as a calculation with diagnostics has them.
    if (diagnostic) {
        G_Diagnostics = std::make_unique<TDiagnostics>(ecole.B, ecole.Info.PlacesParSemaine, CMasqueDomaine);
        G_DiagnosticsAssouplis = std::make_unique<TDiagnostics>(ecole.B, ecole.Info.PlacesParSemaine, CMasqueDomaine);
    }
    TJeuContraintesEssai jeu = CreerJeuContraintesEssai(ecole.B, ecole.Info, {.NonSimultaneite = true, .Noter = false});
    size_t i = 0;
    auto evaluer = [&] {
        jeu->AppliquerContraintesCoursNumero(ecole.Evalues[i++ % ecole.Evalues.size()], CDomainePlein,
                                             mode, diagnostic, {}, grille);
    };
    // Warm-up, counting what the evaluations forbid to see that the cousins were found.
    uint64_t impossibles = 0;
    for (size_t k = 0; k < 2 * ecole.Evalues.size(); ++k) {
        evaluer();
        for (uint32_t p = 0; p < ecole.Info.PlacesParSemaine; ++p)
            impossibles += uint64_t(grille.DomaineImpossible(p).NombreSemaines());
    }
    BoucleAvecAllocations(AEtat, evaluer);
    AEtat.counters["paires_impossibles"] = double(impossibles) / double(2 * ecole.Evalues.size());
    G_Diagnostics.reset();
    G_DiagnosticsAssouplis.reset();
}

void BM_Evaluation(benchmark::State& AEtat) {
    TEcoleBanc& ecole = Ecole(int32_t(AEtat.range(0)), int32_t(AEtat.range(1)));
    TEnService service(ecole);
    TValeursPlaces grille(ecole.Info);
    MesurerEvaluations(AEtat, ecole, grille);
}

// The relaxed grid as the engine holds it when nothing is relaxed: its relaxation set holds a
// relaxation that is off, and no violation manager runs. Its intermediate grids are dropped
// with it.
void BM_EvaluationAssouplie(benchmark::State& AEtat) {
    TEcoleBanc& ecole = Ecole(int32_t(AEtat.range(0)), int32_t(AEtat.range(1)));
    TEnService service(ecole);
    EcrireAssouplissementEssai(ecole.B, TypeGenreAssouplissement(0), false, 1);
    const std::unique_ptr<TJeuDAssouplissements> assouplissements = JeuAssouplissementsEssai(ecole.B, {DiagPicOccupation});
    TValeursPlacesAssouplies grille(ecole.Info, assouplissements.get());
    MesurerEvaluations(AEtat, ecole, grille);
    grille.ViderValeursIntermediaires();
}

// The reference: per week a bitset of the start places, each cousin marking the start places
// from which the course would overlap it within the day.
[[gnu::always_inline]] inline void MarquerModele(const TypeCasModele& m, std::array<std::array<uint64_t, 2>, 53>& marques) {
    for (uint64_t b = m.Semaines; b; b &= b - 1) marques[size_t(std::countr_zero(b))] = {0, 0};
    for (const TypeEtendue& e : m.Cousins) {
        const uint64_t semaines = e.Semaines & m.Semaines;
        if (!semaines) continue;
        const int32_t debutJour = int32_t(e.Place / PlacesParJour * PlacesParJour);
        const int32_t premier = std::max(debutJour, int32_t(e.Place) - int32_t(m.Duree) + 1);
        const int32_t dernier =
            std::min(int32_t(e.Place + e.Duree) - 1, debutJour + int32_t(PlacesParJour) - int32_t(m.Duree));
        if (dernier < premier) continue;
        std::array<uint64_t, 2> masque{};
        for (int32_t s = premier; s <= dernier; ++s) masque[size_t(s) / 64] |= uint64_t(1) << (s % 64);
        for (uint64_t b = semaines; b; b &= b - 1) {
            std::array<uint64_t, 2>& ligne = marques[size_t(std::countr_zero(b))];
            ligne[0] |= masque[0];
            ligne[1] |= masque[1];
        }
    }
}

std::vector<TypeCasModele> CasModeleEnService(TEcoleBanc& AEcole) {
    TEnService service(AEcole);
    return AEcole.CasModele();
}

void BM_Modele(benchmark::State& AEtat) {
    TEcoleBanc& ecole = Ecole(int32_t(AEtat.range(0)), int32_t(AEtat.range(1)));
    const std::vector<TypeCasModele> cas = CasModeleEnService(ecole);
    std::array<std::array<uint64_t, 2>, 53> marques{};
    size_t i = 0, cousins = 0;
    for (auto _ : AEtat) {
        const TypeCasModele& m = cas[i++ % cas.size()];
        MarquerModele(m, marques);
        cousins += m.Cousins.size();
        benchmark::DoNotOptimize(marques);
        benchmark::ClobberMemory();
    }
    AEtat.counters["cousins_par_evaluation"] =
        double(cousins) / double(std::max<int64_t>(1, int64_t(AEtat.iterations())));
}

// Evaluation/2000/25 without and with diagnostics against Modele/2000/25, timed in batches of a
// few milliseconds taken in turn. The rows above run their repetitions seconds apart, so on a
// shared or throttled machine the ratio of two rows swings with whatever ran between them;
// passes over the courses and over the model's cases taken in turn (processor time, each side's
// lowest of a few passes, bench/RatiosBanc.h) see the same machine. Counters: the
// medians of the rounds' ratios with their spread and goals, and the median times per
// evaluation.
void BM_Ratios(benchmark::State& AEtat) {
    TEcoleBanc& ecole = Ecole(2000, 25);
    const std::vector<TypeCasModele> cas = CasModeleEnService(ecole);
    TEnService service(ecole);
    // The collectors are only read by evaluations with diagnostics.
    G_Diagnostics = std::make_unique<TDiagnostics>(ecole.B, ecole.Info.PlacesParSemaine, CMasqueDomaine);
    G_DiagnosticsAssouplis = std::make_unique<TDiagnostics>(ecole.B, ecole.Info.PlacesParSemaine, CMasqueDomaine);
    TJeuContraintesEssai jeu = CreerJeuContraintesEssai(ecole.B, ecole.Info, {.NonSimultaneite = true, .Noter = false});
    TValeursPlaces grille(ecole.Info);
    std::array<std::array<uint64_t, 2>, 53> marques{};
    // A pass over the evaluated courses and the model's pass over the same cases (cycling through
    // them as its row does, several times over), taken in turn and timed whole in processor
    // time (reading that clock costs microseconds): a round keeps each side's lowest pass.
    constexpr size_t RepetitionsModele = 64;
    // Microseconds per evaluation, per mark of a case.
    auto evaluations = [&](bool ADiagnostic) {
        const double debut = TempsProcesseur();
        for (uint32_t c : ecole.Evalues) {
            jeu->AppliquerContraintesCoursNumero(c, CDomainePlein, meEvaluerCoursMeilleurePlace, ADiagnostic, {},
                                                 grille);
            benchmark::ClobberMemory();
        }
        return (TempsProcesseur() - debut) * 1e6 / double(ecole.Evalues.size());
    };
    auto modele = [&] {
        const double debut = TempsProcesseur();
        for (size_t r = 0; r < RepetitionsModele; ++r)
            for (const TypeCasModele& c : cas) {
                MarquerModele(c, marques);
                benchmark::DoNotOptimize(marques);
                benchmark::ClobberMemory();
            }
        return (TempsProcesseur() - debut) * 1e6 / double(RepetitionsModele * cas.size());
    };
    auto mediane = [](std::vector<double> A) {
        std::nth_element(A.begin(), A.begin() + std::ptrdiff_t(A.size() / 2), A.end());
        return A[A.size() / 2];
    };
    evaluations(false);
    evaluations(true);
    modele();
    std::vector<double> tempsSans, tempsAvec, tempsModele;
    TRatiosAlternes sans, avec;
    for (auto _ : AEtat)
        for (int tour = 0; tour < ToursBanc(21); ++tour) {
            const auto [s, m1] = MinimumsAlternes(7, [&] { return evaluations(false); }, modele);
            const auto [a, m2] = MinimumsAlternes(7, [&] { return evaluations(true); }, modele);
            sans.Ajouter(s, m1);
            avec.Ajouter(a, m2);
            tempsSans.push_back(s);
            tempsAvec.push_back(a);
            tempsModele.push_back(std::min(m1, m2));
        }
    sans.Publier(AEtat, "meilleure_place_sur_modele", 15);
    avec.Publier(AEtat, "diagnostics_sur_modele", 30);
    AEtat.counters["evaluation_us"] = mediane(tempsSans);
    AEtat.counters["evaluation_diagnostics_us"] = mediane(tempsAvec);
    AEtat.counters["modele_us"] = mediane(tempsModele);
    G_Diagnostics.reset();
    G_DiagnosticsAssouplis.reset();
}

BENCHMARK(BM_Evaluation)
    ->ArgNames({"cours", "par_ressource", "diagnostics", "places_possibles"})
    ->Args({100, 25, 0, 0})
    ->Args({10000, 25, 0, 0})
    ->Args({2000, 10, 0, 0})
    ->Args({2000, 100, 0, 0})
    ->Args({2000, 25, 0, 0})
    ->Args({2000, 25, 1, 0})
    ->Args({2000, 25, 0, 1})
    ->Args({2000, 25, 1, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluationAssouplie)
    ->ArgNames({"cours", "par_ressource", "diagnostics", "places_possibles"})
    ->Args({2000, 25, 0, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Modele)->ArgNames({"cours", "par_ressource"})->Args({2000, 25})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ratios)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
