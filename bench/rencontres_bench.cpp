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
//
//     build-release/bench/tlx_bench_rencontres --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include "bench/CompteurAllocations.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/RencontresEssai.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>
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
TSessionBanc& Banc(uint32_t ARencontres) {
    static TSessionBanc* banc = nullptr;
    static uint32_t taille = 0;
    if (!banc || taille != ARencontres) {
        delete banc;
        banc = new TSessionBanc(ARencontres);
        taille = ARencontres;
    }
    return *banc;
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

BENCHMARK(BM_Calcul)->ArgName("rencontres")->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Evaluation)->ArgName("rencontres")->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Modele)->ArgName("rencontres")->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
