// The parents' meetings calculator on synthetic sessions of 100, 500 and 2,000 meetings with the
// same load per person: 10 meetings of 10 minutes per teacher, 2 per family (one guardian),
// a session of four hours with gaps of 2 minutes, a few unavailable minutes per teacher, every
// meeting written through the test meeting service (a transaction of the tables each).
// Rows and the ratios to read in one run:
// - Calcul/<meetings>: a whole calculation; the counter par_rencontre (seconds per meeting) at
//   2000 against 100: at most 2x. Counters reevaluations and optimisations: the evaluations per
//   meeting of the lazy re-evaluation and of the final passes, which the calculation's rules
//   make grow a little with the session (full re-marks every max(A div 4, 50) placements, and
//   more passes in which some meeting still moves).
// - Evaluation/100 against Evaluation/2000: one evaluation does not grow with the session.
// - Evaluation/2000: one meeting evaluated (the calculator's grid and diagnostics reused, best
//   place and non-urgency unchanged, so nothing written) against Modele/2000, a bare loop marking
//   in a bitset of the day the start minutes that the same placed cousins and unavailable minutes
//   forbid: at most 50x. Counter: allocations per evaluation after warm-up.
// - RatiosCalcul: calculations of both sessions, 100 and 2,000 meetings, timed in turn round
//   after round in processor time (bench/RatiosBanc.h): calcul_2000_sur_100, the median of the
//   rounds' ratios of the cost per meeting, with its spread (goal 2x).
// - RatiosEvaluation: batches of evaluations at 2,000 meetings and of the model's marking of the
//   same cases taken in turn: evaluation_sur_modele (goal 50x). These two read steadier than the
//   rows above, whose repetitions run seconds apart.
//
//     build-release/bench/tlx_bench_rencontres --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include "bench/CompteurAllocations.h"
#include "bench/RatiosBanc.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/RencontresEssai.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t Debut = 14 * 60, Duree = 240, DureeRencontre = 10, ParProf = 10, ParFamille = 2;

// Counts the steps a calculation reports: re-evaluations (2) and optimisation visits (3).
class TCompteurEtapes : public TObjetInterfacable, public virtual IProgressionCalcul {
public:
    TCompteurEtapes() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IProgressionCalcul, IInterruptible>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    bool Interrompu() override { return false; }
    void SignalerEtape(uint8_t AEtape, TCalculateurRencontres*) override { ++Etapes[AEtape & 7]; }
    void SignalerPlacement(uint32_t, int32_t) override {}
    std::array<uint64_t, 8> Etapes{};
};

class TSessionBanc : public RencontresEssai {
public:
    explicit TSessionBanc(uint32_t ARencontres) {
        SetUp();
        std::mt19937 alea(61 + ARencontres);
        Session = UneSession(Debut, Duree, 2, 2);
        std::vector<uint32_t> profs(ARencontres / ParProf);
        for (uint32_t& p : profs) {
            p = Prof();
            const uint32_t m = Debut + uint32_t(alea() % Duree);
            IndispoRencontre(Session, GR_Professeur, p, m, std::min(m + 4, Debut + Duree - 1));
            Indisponibles[p] = {m, std::min(m + 4, Debut + Duree - 1)};
        }
        // Each teacher's ten slots dealt to families two by two, from different teachers.
        std::vector<uint32_t> places;
        for (uint32_t p : profs)
            for (uint32_t k = 0; k < ParProf; ++k) places.push_back(p);
        std::shuffle(places.begin(), places.end(), alea);
        for (size_t i = 0; i + 1 < places.size(); i += ParFamille) {
            const uint32_t g = UnResponsable();
            for (size_t k = i; k < i + ParFamille; ++k)
                Rencontres.push_back(UneRencontre(Session, places[k], DureeRencontre, APoser, 1440, {g}));
        }
    }
    ~TSessionBanc() override { TearDown(); }
    void TestBody() override {}

    void Reinitialiser() {
        for (uint32_t m : Rencontres)
            ModifierRencontre(m, [](TypeRencontre& r) {
                r.Etat = APoser, r.Place = 1440, r.MeilleurePlace = 1440, r.NonUrgence = 0;
            });
    }
    void Calculer() { FCalculateur->LancerCalcul(Session, &Compteur, false); }
    // One session's base in service at a time (the sessions of the alternated rows take turns).
    void MettreEnService() {
        if (!FEnService) FEnService.emplace(B, NumeroBase);
    }
    void MettreHorsService() { FEnService.reset(); }
    bool Evaluer(uint32_t ARencontre) { return RencontresEssai::Evaluer(ARencontre); }
    using RencontresEssai::Lire;

    // The spans (first, last start minute) that the meeting's placed cousins and its teacher's
    // unavailable minutes forbid.
    std::vector<std::pair<uint32_t, uint32_t>> Interdits(uint32_t ARencontre) {
        const TypeRencontre m = Lire(ARencontre);
        std::vector<std::pair<uint32_t, uint32_t>> plages;
        auto ajouter = [&](uint32_t ADe, uint32_t AA) {
            plages.emplace_back(ADe >= m.Duree - 1 ? ADe - (m.Duree - 1) : 0, AA);
        };
        const std::vector<uint32_t> responsables = B->XiRelationRencontreResponsable()->ResponsablesDeLaRencontre(ARencontre);
        for (uint32_t n : Rencontres) {
            if (n == ARencontre) continue;
            const TypeRencontre& c = Lire(n);
            if (c.Etat != Pose) continue;
            bool partage = c.NumeroProfesseur == m.NumeroProfesseur;
            for (uint32_t g : B->XiRelationRencontreResponsable()->ResponsablesDeLaRencontre(n))
                partage = partage || std::find(responsables.begin(), responsables.end(), g) != responsables.end();
            if (partage) ajouter(c.Place, c.Place + c.Duree - 1);
        }
        const auto [de, a] = Indisponibles[m.NumeroProfesseur];
        ajouter(de, a);
        return plages;
    }

    uint32_t Session = 0;
    std::vector<uint32_t> Rencontres;
    TCompteurEtapes Compteur;
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> Indisponibles;
};

// One session at a time: its base is the one in service, under the fixture's number. The last
// one is left to the end of the process: freeing it from a static destructor would reach
// objects of the engine made after it, already gone by then.
TSessionBanc* g_Banc = nullptr;
TSessionBanc& Banc(uint32_t ARencontres) {
    static uint32_t taille = 0;
    if (!g_Banc || taille != ARencontres) {
        delete g_Banc;
        g_Banc = new TSessionBanc(ARencontres);
        taille = ARencontres;
    }
    return *g_Banc;
}

// The sessions of 100 and 2,000 meetings together, for the rows that time both in turn; each is
// out of service between its runs. Made once (the row before gives its own session up first) and
// left to the end of the process, as the last session of Banc.
std::pair<TSessionBanc*, TSessionBanc*> SessionsAlternees() {
    static std::pair<TSessionBanc*, TSessionBanc*> sessions{nullptr, nullptr};
    if (!sessions.first) {
        delete std::exchange(g_Banc, nullptr);
        sessions.first = new TSessionBanc(100);
        sessions.first->MettreHorsService();
        sessions.second = new TSessionBanc(2000);
        sessions.second->MettreHorsService();
    }
    return sessions;
}

void BM_Calcul(benchmark::State& AEtat) {
    TSessionBanc& banc = Banc(uint32_t(AEtat.range(0)));
    banc.Compteur.Etapes = {};
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        banc.Reinitialiser();
        AEtat.ResumeTiming();
        banc.Calculer();
    }
    const double parRencontre = double(AEtat.iterations()) * double(banc.Rencontres.size());
    AEtat.counters["reevaluations"] = double(banc.Compteur.Etapes[2]) / parRencontre;
    AEtat.counters["optimisations"] = double(banc.Compteur.Etapes[3]) / parRencontre;
    uint32_t placees = 0;
    for (uint32_t m : banc.Rencontres) placees += banc.Lire(m).Etat == Pose;
    AEtat.counters["par_rencontre"] = benchmark::Counter(double(banc.Rencontres.size()),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
    AEtat.counters["placees"] = double(placees) / double(banc.Rencontres.size());
}

// The meetings evaluated in turn: a sample of the session once it is calculated.
std::vector<uint32_t> Echantillon(TSessionBanc& ABanc) {
    if (ABanc.Lire(ABanc.Rencontres.front()).Etat == APoser) ABanc.Calculer();
    std::vector<uint32_t> echantillon;
    for (size_t i = 0; i < ABanc.Rencontres.size(); i += std::max<size_t>(1, ABanc.Rencontres.size() / 64))
        echantillon.push_back(ABanc.Rencontres[i]);
    return echantillon;
}

void BM_Evaluation(benchmark::State& AEtat) {
    TSessionBanc& banc = Banc(uint32_t(AEtat.range(0)));
    const std::vector<uint32_t> echantillon = Echantillon(banc);
    size_t i = 0;
    for (size_t k = 0; k < 2 * echantillon.size(); ++k) banc.Evaluer(echantillon[i++ % echantillon.size()]);
    BoucleAvecAllocations(AEtat,
                          [&] { benchmark::DoNotOptimize(banc.Evaluer(echantillon[i++ % echantillon.size()])); });
}

void BM_Modele(benchmark::State& AEtat) {
    TSessionBanc& banc = Banc(uint32_t(AEtat.range(0)));
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> cas;
    for (uint32_t m : Echantillon(banc)) cas.push_back(banc.Interdits(m));
    std::array<uint64_t, 23> marques{};
    size_t i = 0;
    for (auto _ : AEtat) {
        const auto& plages = cas[i++ % cas.size()];
        marques.fill(0);
        for (auto [de, a] : plages)
            for (uint32_t p = de; p <= a && p < 1440; ++p) marques[p / 64] |= uint64_t(1) << (p % 64);
        benchmark::DoNotOptimize(marques);
        benchmark::ClobberMemory();
    }
}

// The calculation at 100 and at 2,000 meetings, one of each in every round (which goes first
// alternates), in processor time: the ratio of the costs per meeting.
void BM_RatiosCalcul(benchmark::State& AEtat) {
    auto [petite, grande] = SessionsAlternees();
    auto calculer = [](TSessionBanc& ASession) {
        ASession.MettreEnService();
        ASession.Reinitialiser();
        const double debut = TempsProcesseur();
        ASession.Calculer();
        const double secondes = TempsProcesseur() - debut;
        ASession.MettreHorsService();
        return secondes / double(ASession.Rencontres.size());
    };
    calculer(*petite);
    calculer(*grande);
    TRatiosAlternes ratios;
    for (auto _ : AEtat)
        for (int tour = 0; tour < ToursBanc(9); ++tour) {
            const auto [g, p] =
                MinimumsAlternes(1, [&, grande = grande] { return calculer(*grande); },
                                 [&, petite = petite] { return calculer(*petite); });
            ratios.Ajouter(g, p);
        }
    ratios.Publier(AEtat, "calcul_2000_sur_100", 2);
}

// One evaluation at 2,000 meetings against the model's marking of the same cases, in batches
// taken in turn (processor time, each side's lowest of a few batches per round).
void BM_RatiosEvaluation(benchmark::State& AEtat) {
    TSessionBanc& banc = *SessionsAlternees().second;
    banc.MettreEnService();
    const std::vector<uint32_t> echantillon = Echantillon(banc);
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> cas;
    for (uint32_t m : echantillon) cas.push_back(banc.Interdits(m));
    constexpr int Evaluations = 2000, RepetitionsModele = 20;
    auto evaluer = [&] {
        const double debut = TempsProcesseur();
        for (int i = 0; i < Evaluations; ++i)
            benchmark::DoNotOptimize(banc.Evaluer(echantillon[size_t(i) % echantillon.size()]));
        return (TempsProcesseur() - debut) / Evaluations;
    };
    std::array<uint64_t, 23> marques{};
    auto modele = [&] {
        const double debut = TempsProcesseur();
        for (int i = 0; i < Evaluations * RepetitionsModele; ++i) {
            marques.fill(0);
            for (auto [de, a] : cas[size_t(i) % cas.size()])
                for (uint32_t p = de; p <= a && p < 1440; ++p) marques[p / 64] |= uint64_t(1) << (p % 64);
            benchmark::DoNotOptimize(marques);
            benchmark::ClobberMemory();
        }
        return (TempsProcesseur() - debut) / (Evaluations * RepetitionsModele);
    };
    evaluer();
    modele();
    TRatiosAlternes ratios;
    std::vector<double> evaluations, modeles;
    for (auto _ : AEtat)
        for (int tour = 0; tour < ToursBanc(15); ++tour) {
            const auto [e, m] = MinimumsAlternes(5, evaluer, modele);
            ratios.Ajouter(e, m);
            evaluations.push_back(e);
            modeles.push_back(m);
        }
    banc.MettreHorsService();
    std::sort(evaluations.begin(), evaluations.end());
    std::sort(modeles.begin(), modeles.end());
    AEtat.counters["evaluation_us"] = evaluations[evaluations.size() / 2] * 1e6;
    AEtat.counters["modele_us"] = modeles[modeles.size() / 2] * 1e6;
    ratios.Publier(AEtat, "evaluation_sur_modele", 50);
}

BENCHMARK(BM_Calcul)->ArgName("rencontres")->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Evaluation)->ArgName("rencontres")->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Modele)->ArgName("rencontres")->Arg(2000)->Unit(benchmark::kMicrosecond);
// Last: they take the sessions out of Banc's hands.
BENCHMARK(BM_RatiosCalcul)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatiosEvaluation)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
