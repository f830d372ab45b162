// The resource statistics of every teacher and class of the scaled school
// (bench/EcoleEchelleBanc.h: 10,000 placed courses, 25 a resource, six days of 16 places, odd
// and even weeks the two fortnights), measured from an empty cache each time, against the
// least a picture of them needs: one walk over the same courses' places.
//
// Rows:
// - Statistiques: GetStatsRessource of every teacher and class (a class with its parts'
//   courses), the cache emptied first. par_ressource: seconds per resource.
// - Parcours: for each of those resources, its course links (a class's and its parts'), each
//   course read and each of its places set, in every evaluated week, in a plain bitset of the
//   week's days. par_ressource as above.
// - Ratios: both timed in turn, round after round (bench/RatiosBanc.h), in processor time:
//   statistiques_sur_parcours, the median of the rounds' ratios (goal 4x).
//
//     build-bench/bench/tlx_bench_statistiques --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include "bench/EcoleEchelleBanc.h"
#include "bench/RatiosBanc.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/statistics/MoteurStatistiques.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

constexpr int32_t NumeroBase = 5, Cours = 10000, CoursParRessource = 25;

class TEcoleStatistiques : public TEcoleEchelleBanc {
public:
    TEcoleStatistiques(int32_t ACours, int32_t)
        : TEcoleEchelleBanc(uint32_t(97 + ACours), ACours, CoursParRessource, 6, 16) {
        TBaseEnServiceEssai service(B, NumeroBase);
        CalculerParametresEvaluation(*B);
        Semaines = G_DomaineSemainesRepresentatives.EstVide() ? CDomainePlein : G_DomaineSemainesRepresentatives;
        const TypeDomainesFrequences& f = B->ParametresAnnee()->DomainesFrequences();
        Semaines = Semaines * (f[QZ1] + f[QZ2]) * CDomainePlein;
        Professeurs = B->XiProfesseur()->TousLesNumeros();
        Classes = B->XiClasse()->TousLesNumeros();
    }

    TypeDomaine Semaines;
    std::vector<uint32_t> Professeurs, Classes;
};

TEcoleStatistiques& Ecole() {
    return EcoleEnCache<TEcoleStatistiques>(Cours, 0);
}

// Seconds for the statistics of every teacher and class, the cache emptied.
double MesurerStatistiques(TEcoleStatistiques& AEcole) {
    TMoteurStatistiques* m = GetMoteurStatistiques();
    m->ClearStats();
    const double debut = TempsProcesseur();
    uint64_t somme = 0;
    for (uint32_t p : AEcole.Professeurs) somme += m->GetStatsRessource(Professeur, p).FTrousGlobal;
    for (uint32_t k : AEcole.Classes) somme += m->GetStatsRessource(Classe, k).FTrousGlobal;
    benchmark::DoNotOptimize(somme);
    return TempsProcesseur() - debut;
}

// Seconds for one walk over the places of the same courses.
double MesurerParcours(TEcoleStatistiques& AEcole) {
    TBaseXiBrv* b = AEcole.B;
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    TXiCours* cours = b->XiCours();
    const uint32_t places = b->ParametresGrille()->PlacesParJour();
    // Per week and day, the places taken.
    std::vector<std::array<uint64_t, 4>> jours(size_t(53) * 7);
    uint64_t somme = 0;
    auto marquer = [&](uint32_t ALien) {
        const TypeRelationCoursRessource& l = liens->GetArticleExistant(ALien)->Contenu();
        const TypeCours& c = cours->GetArticleExistant(l.NumeroCours)->Contenu();
        if (c.Parente == CoursPere || c.Duree == 0) return;
        const TypeDomaine semaines = AEcole.Semaines * l.DomaineRelation * c.DomaineCours;
        for (uint32_t w = semaines.PremiereSemaine(); w && w <= 52; ++w) {
            if (!semaines.Contient(w)) continue;
            for (uint32_t p = c.Place; p < c.Place + c.Duree; ++p) {
                const uint32_t dans = p % places;
                jours[size_t(w) * 7 + p / places][dans / 64] |= uint64_t(1) << (dans % 64);
            }
        }
    };
    auto compter = [&] {
        for (auto& j : jours) {
            for (uint64_t& mot : j) {
                somme += uint64_t(std::popcount(mot));
                mot = 0;
            }
        }
    };
    const double debut = TempsProcesseur();
    for (uint32_t p : AEcole.Professeurs) {
        for (uint32_t l : liens->NumerosRelationsDeLaRessource(p, Professeur)) marquer(l);
        compter();
    }
    for (uint32_t k : AEcole.Classes) {
        for (uint32_t l : liens->NumerosRelationsDeLaRessource(k, Classe)) marquer(l);
        for (uint32_t partie : b->XiPartieDeClasse()->NumerosPartiesDeLaClasse(k))
            for (uint32_t l : liens->NumerosRelationsDeLaRessource(partie, PartieDivision)) marquer(l);
        compter();
    }
    benchmark::DoNotOptimize(somme);
    return TempsProcesseur() - debut;
}

void Publier(benchmark::State& AEtat, double ASecondes) {
    const TEcoleStatistiques& e = Ecole();
    AEtat.counters["par_ressource"] = ASecondes / double(e.Professeurs.size() + e.Classes.size());
    AEtat.counters["semaines"] = double(e.Semaines.NombreSemaines());
}

void BM_Statistiques(benchmark::State& AEtat) {
    TEcoleStatistiques& e = Ecole();
    TBaseEnServiceEssai service(e.B, NumeroBase);
    double s = 0;
    for (auto _ : AEtat) s = MesurerStatistiques(e);
    Publier(AEtat, s);
    LibererMoteurStatistiques();
}

void BM_Parcours(benchmark::State& AEtat) {
    TEcoleStatistiques& e = Ecole();
    TBaseEnServiceEssai service(e.B, NumeroBase);
    double s = 0;
    for (auto _ : AEtat) s = MesurerParcours(e);
    Publier(AEtat, s);
}

void BM_Ratios(benchmark::State& AEtat) {
    TEcoleStatistiques& e = Ecole();
    TBaseEnServiceEssai service(e.B, NumeroBase);
    MesurerStatistiques(e);
    MesurerParcours(e);
    TRatiosAlternes ratios;
    for (auto _ : AEtat)
        for (int tour = 0; tour < ToursBanc(9); ++tour) {
            const auto [statistiques, parcours] =
                MinimumsAlternes(1, [&] { return MesurerStatistiques(e); }, [&] { return MesurerParcours(e); });
            ratios.Ajouter(statistiques, parcours);
        }
    ratios.Publier(AEtat, "statistiques_sur_parcours", 4);
    LibererMoteurStatistiques();
}

} // namespace

BENCHMARK(BM_Statistiques)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parcours)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratios)->Iterations(1)->Unit(benchmark::kMillisecond);
