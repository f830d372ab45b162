// The half-day counts of a course at each candidate place of a day, as the half-board
// constraints ask them, side by side with a plain loop that classifies the same placements
// place by place (morning, afternoon and day, with and without holes). The helper should stay
// within 1.5 times the plain loop.

#include "data/settings/IntervallesDemiJournees.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

struct TypePlacement {
    uint32_t Position, Premiere, Derniere;
    TypePlacesOccupeesCours Occupees;
    TypeLimitesDemiJournees Limites;
};

// A day of 24 places with lunch from 11 to 14; courses of 1 to 8 places, most of them whole,
// some with holes, placed anywhere in the day.
struct TJeu {
    TypeDemiPension DemiPension;
    std::vector<TypePlacement> Placements;

    TJeu() {
        DemiPension.FActivation = true;
        DemiPension.FDebutDemiPension = 11;
        DemiPension.FFinDemiPension = 14;
        for (uint32_t k = 0; k < 3; ++k) {
            DemiPension.FServices[k].FDebutService = 11 + k;
            DemiPension.FServices[k].FFinService = 12 + k;
        }
        std::mt19937 aleas(20240517);
        for (int i = 0; i < 4096; ++i) {
            TypePlacement p;
            const uint32_t longueur = 1 + aleas() % 8;
            p.Position = aleas() % (25 - longueur);
            p.Premiere = 0;
            p.Derniere = longueur - 1;
            const bool trous = aleas() % 4 == 0;
            for (uint32_t k = 0; k < longueur; ++k)
                if (!trous || aleas() % 2) p.Occupees.Include(uint8_t(k));
            const BitSet services = TMethodesBitSet::CardinalEnBitSet(aleas() % 8);
            CalculerLimitesDemiJournees(DemiPension, services, p.Position, longueur, p.Limites);
            Placements.push_back(p);
        }
    }
};

const TJeu& Jeu() {
    static const TJeu jeu;
    return jeu;
}

void BM_CalculerDJEmpietees(benchmark::State& AEtat) {
    const TJeu& jeu = Jeu();
    for (auto _ : AEtat) {
        uint32_t total = 0;
        for (const TypePlacement& p : jeu.Placements) {
            TypeDJEmpietees r;
            CalculerDJEmpietees(jeu.DemiPension, p.Position, p.Premiere, p.Derniere, p.Occupees, p.Limites, false, r);
            total += r.NbPlacesMatin + r.NbPlacesSoir + r.NbPlacesJournee + r.NbPlacesMatinPlusTrous +
                     r.NbPlacesSoirPlusTrous + r.NbPlacesJourneePlusTrous + r.NbPlacesJoker;
        }
        benchmark::DoNotOptimize(total);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(Jeu().Placements.size()));
}

// The reference: every place of the extent tested and counted.
void BM_BouclePlaceParPlace(benchmark::State& AEtat) {
    const TJeu& jeu = Jeu();
    for (auto _ : AEtat) {
        uint32_t total = 0;
        for (const TypePlacement& p : jeu.Placements) {
            TypeDJEmpietees r;
            for (uint32_t k = p.Premiere; k <= p.Derniere; ++k) {
                const uint32_t place = p.Position + k;
                const bool occupee = k == p.Premiere || k == p.Derniere || p.Occupees.Contains(uint8_t(k));
                const bool matin = place < p.Limites.FinMatin, soir = place >= p.Limites.DebutSoir;
                r.NbPlacesMatinPlusTrous += matin;
                r.NbPlacesSoirPlusTrous += soir;
                ++r.NbPlacesJourneePlusTrous;
                r.NbPlacesMatin += occupee && matin;
                r.NbPlacesSoir += occupee && soir;
                r.NbPlacesJournee += occupee;
                r.NbPlacesJoker += !matin && !soir;
            }
            total += r.NbPlacesMatin + r.NbPlacesSoir + r.NbPlacesJournee + r.NbPlacesMatinPlusTrous +
                     r.NbPlacesSoirPlusTrous + r.NbPlacesJourneePlusTrous + r.NbPlacesJoker;
        }
        benchmark::DoNotOptimize(total);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(Jeu().Placements.size()));
}

BENCHMARK(BM_CalculerDJEmpietees);
BENCHMARK(BM_BouclePlaceParPlace);

} // namespace
