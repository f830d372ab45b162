// The place-value grid against bare loops doing the same work on plain arrays, side by side in
// one run (read the ratio of each pair):
// - Interdire over ranges with a mask (6 days of 20 places, a course of 3 places) against a
//   loop that finds the same start places and weeks and ORs them into two uint64 arrays, setting
//   the diagnostic bit in each week: goal 2x, and 3x with a diagnostics collector set;
// - Possible over every place for a week set against (impossible[p] & W) == 0: goal 1.5x;
// - the saturating increment and the average over a week set against bare loops: goal 1.5x;
// - Initialiser after an evaluation of one week on a grid of 1,440 places against a memset of
//   that week's bytes (its values and diagnostic sets): goal 3x; and against a bare loop that
//   clears that week in the grid's own layout, where each place's week lies in its own rows.
// - the same Interdire on the relaxed grid with no relaxation at work (violation management
//   off, so no constraint's violation is current) against the plain grid: goal 1.2x.
// Counters: allocations per evaluation after warm-up (global operator new counted here) and
// the grid's bytes. The Ratios row times the two goals' pairs side by side, round after round
// (bench/RatiosBanc.h): interdire_assouplie_sur_simple and initialiser_sur_memset, each the
// median of its rounds with their spread.

#include "bench/CompteurAllocations.h"
#include "bench/RatiosBanc.h"
#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/tests/GrilleEssai.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <vector>

namespace {

constexpr uint32_t Jours = 6, PlacesParJour = 20, Places = Jours * PlacesParJour, Duree = 3;


TypeDomaine Intervalle(uint32_t ADe, uint32_t AA) {
    TypeDomaine d;
    d.AjouterIntervalle(ADe, AA);
    return d;
}

struct TypeOperation {
    uint32_t Debut, Fin;
    TypeDomaine Semaines;
};

// Ranges of 1 to 3 places within a day, over random week sets; a mask whose offsets run in
// different weeks.
struct TJeu {
    std::vector<TypeDomaine> Decalages{Intervalle(1, 30), Intervalle(1, 52), Intervalle(20, 52)};
    TMasqueCours Masque{Decalages};
    std::vector<TypeOperation> Operations;
    std::vector<TypeDomaine> SemainesLues;

    TJeu() {
        std::mt19937 alea(57);
        for (int i = 0; i < 512; ++i) {
            const uint32_t jour = alea() % Jours, debut = alea() % PlacesParJour;
            const uint32_t fin = std::min<uint32_t>(PlacesParJour - 1, debut + uint32_t(alea() % 3));
            TypeDomaine w = TypeDomaine::DepuisBits((uint64_t(alea()) << 32 | alea()) & MasqueBitsDomaine);
            if (i % 4 == 0) w = Intervalle(1 + alea() % 40, 52);
            Operations.push_back({jour * PlacesParJour + debut, jour * PlacesParJour + fin, w});
        }
        for (int i = 0; i < 16; ++i)
            SemainesLues.push_back(TypeDomaine::DepuisBits((uint64_t(alea()) << 32 | alea()) & MasqueBitsDomaine));
    }
};

const TJeu& Jeu() {
    static const TJeu jeu;
    return jeu;
}

// A grid initialised for a course of three places.
struct TGrille {
    TContexteContraintes Contexte{InfoGrilleEssai(Jours, PlacesParJour)};
    TValeursPlaces Grille{InfoGrilleEssai(Jours, PlacesParJour)};
    TDiagnostics Diagnostics{nullptr, Places, CMasqueDomaine};

    explicit TGrille(bool AAvecDiagnostics) {
        Contexte.CoursAEvaluer.Duree = Duree;
        Contexte.RessourceAEvaluer = {Professeur, 1};
        Grille.Initialiser(&Contexte, AAvecDiagnostics ? &Diagnostics : nullptr, CMasqueDomaine, false);
    }
};

void Interdire(benchmark::State& AEtat, bool AAvecDiagnostics) {
    const TJeu& jeu = Jeu();
    TGrille g(AAvecDiagnostics);
    for (auto _ : AEtat) {
        for (const TypeOperation& o : jeu.Operations)
            g.Grille.Interdire(o.Semaines, o.Debut, o.Fin, Duree, &jeu.Masque, {}, DiagOccupe, DiagnoPourRessource,
                               false, {}, 0, 0);
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(jeu.Operations.size()));
}
void BM_Interdire(benchmark::State& AEtat) { Interdire(AEtat, false); }

void BM_InterdireGrilleAssouplie(benchmark::State& AEtat) {
    const TJeu& jeu = Jeu();
    TContexteContraintes contexte{InfoGrilleEssai(Jours, PlacesParJour)};
    contexte.CoursAEvaluer.Duree = Duree;
    contexte.RessourceAEvaluer = {Professeur, 1};
    TValeursPlacesAssouplies grille(InfoGrilleEssai(Jours, PlacesParJour), nullptr);
    grille.Initialiser(&contexte, nullptr, CMasqueDomaine, false);
    for (auto _ : AEtat) {
        for (const TypeOperation& o : jeu.Operations)
            grille.Interdire(o.Semaines, o.Debut, o.Fin, Duree, &jeu.Masque, {}, DiagOccupe, DiagnoPourRessource, false,
                             {}, 0, 0);
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(jeu.Operations.size()));
}
void BM_InterdireAvecDiagnostics(benchmark::State& AEtat) { Interdire(AEtat, true); }

// The reference: the same start places and weeks (the union of the mask's offsets that fall in
// the range), ORed into two arrays, the diagnostic's bit set in each week.
void BM_InterdireBoucle(benchmark::State& AEtat) {
    const TJeu& jeu = Jeu();
    std::vector<uint64_t> impossibles(Places), suspectes(Places);
    std::vector<std::array<TypeDiagnostics, 52>> diagnostics(Places);
    uint64_t decalages[Duree];
    for (auto _ : AEtat) {
        for (const TypeOperation& o : jeu.Operations) {
            const uint32_t debutJour = o.Debut / PlacesParJour * PlacesParJour;
            const uint32_t premier = o.Debut >= debutJour + Duree - 1 ? o.Debut - Duree + 1 : debutJour;
            const uint32_t dernier = std::min(o.Fin, debutJour + PlacesParJour - Duree);
            for (uint32_t i = 0; i < Duree; ++i) decalages[i] = o.Semaines.Semaines() & jeu.Decalages[i].Semaines();
            for (uint32_t s = premier; s <= dernier; ++s) {
                uint64_t w = 0;
                for (uint32_t i = s < o.Debut ? o.Debut - s : 0; i < Duree && s + i <= o.Fin; ++i) w |= decalages[i];
                impossibles[s] |= w;
                suspectes[s] |= w;
                for (uint64_t b = w; b; b &= b - 1) diagnostics[s][std::countr_zero(b) - 1].Include(DiagOccupe);
            }
        }
        benchmark::DoNotOptimize(impossibles.data());
        benchmark::DoNotOptimize(suspectes.data());
        benchmark::DoNotOptimize(diagnostics.data());
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(jeu.Operations.size()));
}

// A grid with some interdictions, read place by place.
TGrille& GrilleLue() {
    static TGrille* g = [] {
        auto* x = new TGrille(false);
        for (const TypeOperation& o : Jeu().Operations)
            x->Grille.Interdire(o.Semaines * Intervalle(1, 12), o.Debut, o.Fin, Duree, &Jeu().Masque, {}, DiagOccupe,
                               DiagnoPourRessource, false, {}, 0, 0);
        return x;
    }();
    return *g;
}

void BM_Possible(benchmark::State& AEtat) {
    const TValeursPlaces& g = GrilleLue().Grille;
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (const TypeDomaine& w : Jeu().SemainesLues)
            for (uint32_t p = 0; p < Places; ++p) n += g.Possible(w, p);
        benchmark::DoNotOptimize(n);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Places * int64_t(Jeu().SemainesLues.size()));
}

void BM_PossibleBoucle(benchmark::State& AEtat) {
    const TValeursPlaces& g = GrilleLue().Grille;
    std::vector<uint64_t> impossibles(Places);
    for (uint32_t p = 0; p < Places; ++p) impossibles[p] = g.DomaineImpossible(p).Semaines();
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (const TypeDomaine& w : Jeu().SemainesLues) {
            const uint64_t bits = w.Semaines();
            for (uint32_t p = 0; p < Places; ++p) n += (impossibles[p] & bits) == 0;
        }
        benchmark::DoNotOptimize(n);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Places * int64_t(Jeu().SemainesLues.size()));
}

void BM_Incrementer(benchmark::State& AEtat) {
    TGrille g(false);
    int32_t valeur = 3;
    for (auto _ : AEtat) {
        for (const TypeDomaine& w : Jeu().SemainesLues)
            for (uint32_t p = 0; p < Places; ++p) g.Grille.IncrementerValeur(w, p, valeur);
        valeur = -valeur;
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Places * int64_t(Jeu().SemainesLues.size()));
}

void BM_IncrementerBoucle(benchmark::State& AEtat) {
    std::vector<std::array<int32_t, 52>> valeurs(Places);
    int32_t valeur = 3;
    for (auto _ : AEtat) {
        for (const TypeDomaine& w : Jeu().SemainesLues)
            for (uint32_t p = 0; p < Places; ++p)
                for (uint64_t b = w.Semaines(); b; b &= b - 1) {
                    int32_t& v = valeurs[p][std::countr_zero(b) - 1];
                    const int64_t somme = int64_t(v) + valeur;
                    v = int32_t(std::clamp<int64_t>(somme, -2147483646, 2147483647));
                }
        valeur = -valeur;
        benchmark::DoNotOptimize(valeurs.data());
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Places * int64_t(Jeu().SemainesLues.size()));
}

void BM_Moyenne(benchmark::State& AEtat) {
    TGrille g(false);
    std::mt19937 alea(3);
    for (uint32_t p = 0; p < Places; ++p)
        for (uint32_t w = 1; w <= 52; ++w) g.Grille.SetValeur(w, p, int32_t(alea() % 20000) - 10000);
    for (auto _ : AEtat) {
        int64_t total = 0;
        for (const TypeDomaine& w : Jeu().SemainesLues)
            for (uint32_t p = 0; p < Places; ++p) total += g.Grille.GetValeurMoyenneSurDomaine(w, p);
        benchmark::DoNotOptimize(total);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Places * int64_t(Jeu().SemainesLues.size()));
}

void BM_MoyenneBoucle(benchmark::State& AEtat) {
    std::vector<std::array<int32_t, 52>> valeurs(Places);
    std::mt19937 alea(3);
    for (auto& ligne : valeurs)
        for (int32_t& v : ligne) v = int32_t(alea() % 20000) - 10000;
    for (auto _ : AEtat) {
        int64_t total = 0;
        for (const TypeDomaine& w : Jeu().SemainesLues)
            for (uint32_t p = 0; p < Places; ++p) {
                int64_t somme = 0;
                int32_t n = 0;
                for (uint64_t b = w.Semaines(); b; b &= b - 1, ++n) somme += valeurs[p][std::countr_zero(b) - 1];
                total += n ? somme / n : 0;
            }
        benchmark::DoNotOptimize(total);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Places * int64_t(Jeu().SemainesLues.size()));
}

// A meeting's grid: 6 days of 240 places.
constexpr uint32_t JoursReunion = 6, PlacesJourReunion = 240, PlacesReunion = JoursReunion * PlacesJourReunion;
constexpr uint32_t SemaineEvaluee = 5;

// One evaluation in one week: every place rewarded and ranges forbidden (AToutes), or a
// sparse one, some ranges forbidden and rewarded.
void EvaluerUneSemaine(TValeursPlaces& AGrille, bool AToutes) {
    const TypeDomaine semaine = Intervalle(SemaineEvaluee, SemaineEvaluee);
    if (AToutes)
        for (uint32_t p = 0; p < PlacesReunion; ++p)
            AGrille.IncrementerPlace(semaine, p, 1, DiagVoeuCours, DiagnoPourCours);
    const uint32_t pas = AToutes ? 7 : 41;
    for (uint32_t p = 0; p + 3 < PlacesReunion; p += pas) {
        AGrille.Interdire(semaine, p, p + 2, 2, nullptr, {}, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0);
        AGrille.Incrementer(semaine, p + 2, p + 3, 2, nullptr, -4, {}, DiagVoeuCours, DiagnoPourCours);
    }
}

// Argument 1: the evaluation wrote every place; 0: about a hundred.
void BM_InitialiserApresUneSemaine(benchmark::State& AEtat) {
    TContexteContraintes contexte(InfoGrilleEssai(JoursReunion, PlacesJourReunion));
    contexte.CoursAEvaluer.Duree = 2;
    TValeursPlaces grille(InfoGrilleEssai(JoursReunion, PlacesJourReunion));
    const TypeDomaine semaine = Intervalle(SemaineEvaluee, SemaineEvaluee);
    grille.Initialiser(&contexte, nullptr, semaine, false);
    for (auto _ : AEtat) {
        EvaluerUneSemaine(grille, AEtat.range(0) != 0);
        const auto debut = std::chrono::steady_clock::now();
        grille.Initialiser(&contexte, nullptr, semaine, false);
        AEtat.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    AEtat.counters["octets_par_grille"] = double(grille.OctetsGrille());
}

// The reference: that week's bytes of the values and of the diagnostic sets, in one block.
void BM_MemsetUneSemaine(benchmark::State& AEtat) {
    std::vector<uint8_t> octets(PlacesReunion * (sizeof(int32_t) + sizeof(TypeDiagnostics)));
    for (auto _ : AEtat) {
        std::memset(octets.data(), 1, octets.size());
        benchmark::ClobberMemory();
        const auto debut = std::chrono::steady_clock::now();
        std::memset(octets.data(), 0, octets.size());
        benchmark::ClobberMemory();
        AEtat.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    AEtat.counters["octets"] = double(octets.size());
}

// A second reference: the same week cleared at every place in the grid's own layout (a row of
// values and a row of diagnostic sets per place, four week words per place), by a bare loop.
void BM_EffacerUneSemaineBoucle(benchmark::State& AEtat) {
    std::vector<std::array<int32_t, 52>> valeurs(PlacesReunion);
    std::vector<std::array<TypeDiagnostics, 52>> diagnostics(PlacesReunion);
    std::vector<uint64_t> ensembles(4 * PlacesReunion);
    for (auto _ : AEtat) {
        for (uint32_t p = 0; p < PlacesReunion; ++p) {
            valeurs[p][SemaineEvaluee - 1] = 1;
            diagnostics[p][SemaineEvaluee - 1].Include(DiagOccupe);
        }
        std::fill(ensembles.begin(), ensembles.end(), 1);
        benchmark::ClobberMemory();
        const auto debut = std::chrono::steady_clock::now();
        for (uint32_t p = 0; p < PlacesReunion; ++p) {
            valeurs[p][SemaineEvaluee - 1] = 0;
            std::memset(static_cast<void*>(&diagnostics[p][SemaineEvaluee - 1]), 0, sizeof(TypeDiagnostics));
        }
        std::fill(ensembles.begin(), ensembles.end(), 0);
        benchmark::ClobberMemory();
        AEtat.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
}

// Allocations of a whole evaluation after warm-up: Initialiser with a collector, interdictions
// naming courses in the way, increments, an intermediate grid lent and given back.
void BM_AllocationsParEvaluation(benchmark::State& AEtat) {
    TGrille g(true);
    const uint32_t genants[] = {4, 5, 6};
    auto evaluer = [&] {
        g.Grille.Initialiser(&g.Contexte, &g.Diagnostics, CMasqueDomaine, false);
        for (const TypeOperation& o : Jeu().Operations) {
            g.Grille.Interdire(o.Semaines, o.Debut, o.Fin, Duree, &Jeu().Masque, {}, DiagOccupe, DiagnoPourRessource,
                               true, std::span(genants, 1 + o.Debut % 3), 1, 2);
            g.Grille.Incrementer(o.Semaines, o.Debut, o.Fin, Duree, &Jeu().Masque, 2, {}, DiagVoeuCours,
                                 DiagnoPourCours);
        }
        TValeursIntermediaires* vi = g.Grille.InstancierValeursIntermediaires();
        vi->IncrementerValeur(3, 7, 1);
        g.Grille.LibererValeursIntermediaires(vi);
    };
    G_DiagnosticsAssouplis = std::make_unique<TDiagnostics>(nullptr, Places, CMasqueDomaine);
    for (int i = 0; i < 3; ++i) evaluer();
    uint64_t allocations = 0;
    for (auto _ : AEtat) {
        const uint64_t avant = g_allocations.load();
        evaluer();
        allocations += g_allocations.load() - avant;
    }
    G_DiagnosticsAssouplis.reset();
    AEtat.counters["allocations_par_evaluation"] = double(allocations) / double(AEtat.iterations());
    AEtat.counters["octets_par_grille"] = double(g.Grille.OctetsGrille());
}

// The relaxed grid's Interdire against the plain grid's, and Initialiser after an evaluation
// that wrote every place against the memset of that week's bytes, each pair timed in turn in
// every round, the lowest of each side's measures kept.
void BM_Ratios(benchmark::State& AEtat) {
    using THorloge = std::chrono::steady_clock;
    const TJeu& jeu = Jeu();
    TGrille simple(false);
    TContexteContraintes contexte{InfoGrilleEssai(Jours, PlacesParJour)};
    contexte.CoursAEvaluer.Duree = Duree;
    contexte.RessourceAEvaluer = {Professeur, 1};
    TValeursPlacesAssouplies assouplie(InfoGrilleEssai(Jours, PlacesParJour), nullptr);
    assouplie.Initialiser(&contexte, nullptr, CMasqueDomaine, false);
    // Seconds per pass over the operations, for a batch of passes.
    auto interdire = [&](TValeursPlaces& AGrille) {
        constexpr int Passes = 8;
        const auto debut = THorloge::now();
        for (int k = 0; k < Passes; ++k) {
            for (const TypeOperation& o : jeu.Operations)
                AGrille.Interdire(o.Semaines, o.Debut, o.Fin, Duree, &jeu.Masque, {}, DiagOccupe,
                                  DiagnoPourRessource, false, {}, 0, 0);
            benchmark::ClobberMemory();
        }
        return std::chrono::duration<double>(THorloge::now() - debut).count() / Passes;
    };

    TContexteContraintes contexteReunion(InfoGrilleEssai(JoursReunion, PlacesJourReunion));
    contexteReunion.CoursAEvaluer.Duree = 2;
    TValeursPlaces reunion(InfoGrilleEssai(JoursReunion, PlacesJourReunion));
    const TypeDomaine semaine = Intervalle(SemaineEvaluee, SemaineEvaluee);
    reunion.Initialiser(&contexteReunion, nullptr, semaine, false);
    std::vector<uint8_t> octets(PlacesReunion * (sizeof(int32_t) + sizeof(TypeDiagnostics)));
    // Seconds of one Initialiser (of one memset), the writing before it untimed.
    auto initialiser = [&] {
        EvaluerUneSemaine(reunion, true);
        const auto debut = THorloge::now();
        reunion.Initialiser(&contexteReunion, nullptr, semaine, false);
        return std::chrono::duration<double>(THorloge::now() - debut).count();
    };
    auto effacer = [&] {
        std::memset(octets.data(), 1, octets.size());
        benchmark::ClobberMemory();
        const auto debut = THorloge::now();
        std::memset(octets.data(), 0, octets.size());
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(THorloge::now() - debut).count();
    };

    for (int k = 0; k < 4; ++k) {
        interdire(simple.Grille);
        interdire(assouplie);
        initialiser();
        effacer();
    }
    TRatiosAlternes assouplies, initialisations;
    for (auto _ : AEtat)
        for (int tour = 0; tour < ToursBanc(41); ++tour) {
            const auto [a, s] = MinimumsAlternes(9, [&] { return interdire(assouplie); },
                                                 [&] { return interdire(simple.Grille); });
            assouplies.Ajouter(a, s);
            const auto [i, m] = MinimumsAlternes(9, initialiser, effacer);
            initialisations.Ajouter(i, m);
        }
    assouplies.Publier(AEtat, "interdire_assouplie_sur_simple", 1.2);
    initialisations.Publier(AEtat, "initialiser_sur_memset", 3);
    assouplie.ViderValeursIntermediaires();
}

BENCHMARK(BM_Interdire);
BENCHMARK(BM_InterdireAvecDiagnostics);
BENCHMARK(BM_InterdireGrilleAssouplie);
BENCHMARK(BM_InterdireBoucle);
BENCHMARK(BM_Possible);
BENCHMARK(BM_PossibleBoucle);
BENCHMARK(BM_Incrementer);
BENCHMARK(BM_IncrementerBoucle);
BENCHMARK(BM_Moyenne);
BENCHMARK(BM_MoyenneBoucle);
BENCHMARK(BM_InitialiserApresUneSemaine)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemsetUneSemaine)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EffacerUneSemaineBoucle)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllocationsParEvaluation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ratios)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
