// Placing courses one after the other on synthetic schools (engine/tests/EcoleAleatoireEssai.h,
// scaled: 6 days of 16 places, two fortnights, three periods, about 25 courses per teacher, class
// and room). The plain courses of normal status are taken off first; then each, in the order of
// its number, is evaluated once (EvaluerUrgenceCoursParDefaut over its weeks) and put at its best
// place with PoserCours in a transaction of its own; the fathers, children and courses of other
// statuses stay placed around them. The engine's objects are those the calculation caches of the
// base build (both constraint sets of the catalogue, the diagnostics, the occupation and
// course-weight tables); the course and substitute services are the engine tests' stand-ins over
// the tables (engine/tests/ServicesPlacementEssai.h).
//
// Rows, one pass each (the time is that of the placements alone):
// - Placement/<courses>: median_us, the median cost of one placement (evaluation and writing;
//   median_evaluation_us and median_pose_us apart); places, refus (PoserCours refused: with the
//   stand-in services, a course of one fortnight whose split into its fortnight's weeks is refused
//   as not implemented) and sans_place (the evaluation found no open place);
//   octets_par_cours, what the caches and per-base tables hold at the end of the pass, per course
//   of the school (glibc's count of bytes in use, before the caches were built and after the pass),
//   split into octets_caches_par_cours (what the caches made before the first placement) and
//   octets_passe_par_cours (what the pass added);
// - Modele/<courses>: the same courses in the same order placed by a greedy model on plain bitsets
//   per resource and week at their first start place free for all their resources and all their
//   potential weeks;
// - Ratios: flat, the median at 10,000 over the median at 100 (goal 1.5x); modele_<n>, the engine's
//   median over the model's at n courses (reported; goal 200x, the engine values every place);
//   octets_par_cours at 1,000 and 10,000 (goal 2 KiB) and their growth (goal 1.2x).
//
//     build-release/bench/tlx_bench_placement

#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/SetupBaseXi.h"
#include "bench/EcoleEchelleBanc.h"
#include "engine/evaluation/WinEvaluation.h"
#include "engine/foundations/BrvCachesCalcul.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/placement/PlacementCours.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/EcoleEssai.h"
#include "engine/tests/ServicesPlacementEssai.h"
#include "engine/tests/TransactionOuverteEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr uint32_t Jours = 6, PlacesParJour = 16, PlacesSemaine = Jours * PlacesParJour;
constexpr int32_t NumeroBase = 5, CoursParRessource = 25;

class TEcolePlacement : public TEcoleEchelleBanc {
public:
    explicit TEcolePlacement(int32_t ACours)
        : TEcoleEchelleBanc(uint32_t(59 + ACours), ACours, CoursParRessource, Jours, PlacesParJour) {
        // Each course its own identifier, as the course service gives it (the row helper leaves
        // them all at one, which would make every course a session of every other).
        for (uint32_t c : Ecole.Cours)
            ModifierCours(c, [&](TypeCours& y) { y.IdentifiantCours = B->XiCours()->NouvelIdentifiantCours(); });
        for (uint32_t c : Ecole.Cours) {
            const TypeCours x = B->XiCours()->GetArticle(c, 2)->Contenu();
            if (x.Parente != CoursSimple || x.StatutCours != EnseignementNormal ||
                (x.DomainePotentiel * CMasqueDomaine).EstVide())
                continue;
            ModifierCours(c, [](TypeCours& y) { y.Etat = APoser; });
            APlacer.push_back(c);
        }
        std::sort(APlacer.begin(), APlacer.end());
    }
    std::vector<uint32_t> APlacer;
};

// Small blocks in use plus the large ones glibc maps on their own.
size_t OctetsEnUsage() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

double Mediane(std::vector<double> AValeurs) {
    if (AValeurs.empty()) return 0;
    auto milieu = AValeurs.begin() + std::ptrdiff_t(AValeurs.size() / 2);
    std::nth_element(AValeurs.begin(), milieu, AValeurs.end());
    return *milieu;
}

using THorloge = std::chrono::steady_clock;
double Microsecondes(THorloge::duration ADuree) {
    return std::chrono::duration<double, std::micro>(ADuree).count();
}

struct TypeMesure {
    double MedianeUs = 0;
    double OctetsParCours = 0;
};
std::map<int64_t, TypeMesure> g_Moteur, g_Modele;

void BM_Placement(benchmark::State& AEtat) {
    const int32_t taille = int32_t(AEtat.range(0));
    for (auto _ : AEtat) {
        TEcolePlacement ecole(taille);
        TBaseXiBrv* base = ecole.B;
        TBaseEnServiceEssai service(base, NumeroBase);
        TTransactionBanc transactions(base);
        TServicesPlacementEssai services;
        CreerCompteursVerrouillagesEssai(base);
        const size_t avant = OctetsEnUsage();
        TBrvCachesCalcul* caches = TBrvCachesCalcul::Creer(base);
        caches->CreerObjetsCalcul();
        CalculerParametresEvaluation(*base);
        caches->InvaliderCaches(false);
        const size_t avantPasse = OctetsEnUsage();

        std::vector<double> durees, evaluations, poses;
        durees.reserve(ecole.APlacer.size());
        uint32_t places = 0, sansPlace = 0, refus = 0;
        THorloge::duration total{};
        for (uint32_t c : ecole.APlacer) {
            const auto debut = THorloge::now();
            const TypeDomaine semaines = base->XiCours()->GetArticle(c, 2)->Contenu().DomainePotentiel * CMasqueDomaine;
            TypeEvaluationUrgence e;
            EvaluerUrgenceCoursParDefaut(c, semaines, e);
            const auto evalue = THorloge::now();
            if (e.MeilleurePlace < PlacesSemaine) {
                ComPtr<ITransactionBase> t;
                base->DebuterTransaction(false, t);
                TypeResultatPlacement r;
                PoserCours(base, c, Pose, r, PlacesSemaine, cPoseSansDeplacerVerrouilles, CDomaineVide, 0,
                           semaines, e.MeilleureSemaine, e.MeilleurePlace, false);
                t->Valider();
                (r.EstUnRefus() ? refus : places) += 1;
            } else {
                ++sansPlace;
            }
            const auto fin = THorloge::now();
            total += fin - debut;
            durees.push_back(Microsecondes(fin - debut));
            evaluations.push_back(Microsecondes(evalue - debut));
            if (e.MeilleurePlace < PlacesSemaine) poses.push_back(Microsecondes(fin - evalue));
        }
        const size_t apres = OctetsEnUsage();
        AEtat.SetIterationTime(std::chrono::duration<double>(total).count());

        TypeMesure& m = g_Moteur[taille];
        m.MedianeUs = Mediane(durees);
        m.OctetsParCours = double(apres > avant ? apres - avant : 0) / double(ecole.Ecole.Cours.size());
        AEtat.counters["median_us"] = m.MedianeUs;
        AEtat.counters["octets_par_cours"] = m.OctetsParCours;
        const double cours = double(ecole.Ecole.Cours.size());
        AEtat.counters["octets_caches_par_cours"] = double(avantPasse > avant ? avantPasse - avant : 0) / cours;
        AEtat.counters["octets_passe_par_cours"] = (double(apres) - double(avantPasse)) / cours;
        AEtat.counters["a_placer"] = double(ecole.APlacer.size());
        AEtat.counters["places"] = double(places);
        AEtat.counters["sans_place"] = double(sansPlace);
        AEtat.counters["refus"] = double(refus);
        AEtat.counters["median_evaluation_us"] = Mediane(evaluations);
        AEtat.counters["median_pose_us"] = Mediane(poses);
        caches->LibererObjetsCalcul();
    }
}

// A course for the model: its span and weeks, and its resources as indices into the model's rows.
struct TypeCoursModele {
    uint32_t Duree = 1;
    uint64_t Semaines = 0;
    std::vector<uint32_t> Ressources;
};

void BM_Modele(benchmark::State& AEtat) {
    const int32_t taille = int32_t(AEtat.range(0));
    for (auto _ : AEtat) {
        std::vector<TypeCoursModele> cours;
        size_t nombreRessources = 0;
        {
            TEcolePlacement ecole(taille);
            TBaseXiBrv* base = ecole.B;
            std::map<std::pair<int32_t, uint32_t>, uint32_t> indices;
            std::map<uint32_t, std::vector<uint32_t>> ressourcesDuCours;
            TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
            for (uint32_t n = 1; n <= liens->NombreLogique(); ++n) {
                TArticle<TypeRelationCoursRessource>* a = nullptr;
                if (!liens->TryGetArticle(n, a)) continue;
                const TypeRelationCoursRessource& l = a->Contenu();
                auto [it, nouveau] = indices.try_emplace({int32_t(l.GenreRessource), l.NumeroRessource},
                                                         uint32_t(indices.size()));
                ressourcesDuCours[l.NumeroCours].push_back(it->second);
            }
            nombreRessources = indices.size();
            for (uint32_t c : ecole.APlacer) {
                const TypeCours x = base->XiCours()->GetArticle(c, 2)->Contenu();
                cours.push_back({x.Duree, (x.DomainePotentiel * CMasqueDomaine).Bits(), ressourcesDuCours[c]});
            }
        }
        // Per resource and week, the taken places of the week (96 bits).
        std::vector<std::array<std::array<uint64_t, 2>, 53>> occupe(nombreRessources);
        auto masque = [](uint32_t APlace, uint32_t ADuree) {
            std::array<uint64_t, 2> m{};
            for (uint32_t p = APlace; p < APlace + ADuree; ++p) m[p / 64] |= uint64_t(1) << (p % 64);
            return m;
        };
        std::vector<double> durees;
        uint32_t places = 0;
        THorloge::duration total{};
        for (const TypeCoursModele& c : cours) {
            const auto debut = THorloge::now();
            for (uint32_t jour = 0, trouve = 0; jour < Jours && !trouve; ++jour)
                for (uint32_t p = jour * PlacesParJour; p + c.Duree <= (jour + 1) * PlacesParJour && !trouve; ++p) {
                    const std::array<uint64_t, 2> m = masque(p, c.Duree);
                    bool libre = true;
                    for (uint32_t r : c.Ressources)
                        for (uint64_t b = c.Semaines; b && libre; b &= b - 1) {
                            const auto& ligne = occupe[r][size_t(__builtin_ctzll(b))];
                            libre = !(ligne[0] & m[0]) && !(ligne[1] & m[1]);
                        }
                    if (!libre) continue;
                    for (uint32_t r : c.Ressources)
                        for (uint64_t b = c.Semaines; b; b &= b - 1) {
                            auto& ligne = occupe[r][size_t(__builtin_ctzll(b))];
                            ligne[0] |= m[0];
                            ligne[1] |= m[1];
                        }
                    trouve = 1;
                    ++places;
                }
            benchmark::ClobberMemory();
            const auto d = THorloge::now() - debut;
            total += d;
            durees.push_back(Microsecondes(d));
        }
        AEtat.SetIterationTime(std::chrono::duration<double>(total).count());
        g_Modele[taille].MedianeUs = Mediane(durees);
        AEtat.counters["median_us"] = g_Modele[taille].MedianeUs;
        AEtat.counters["places"] = double(places);
    }
}

// The figures of the rows above, as ratios.
void BM_Ratios(benchmark::State& AEtat) {
    for (auto _ : AEtat) benchmark::DoNotOptimize(g_Moteur.size());
    auto ratio = [](double A, double B) { return B > 0 ? A / B : 0.0; };
    AEtat.counters["plat_10000_sur_100"] = ratio(g_Moteur[10000].MedianeUs, g_Moteur[100].MedianeUs);
    for (int64_t n : {100, 1000, 10000})
        AEtat.counters["modele_" + std::to_string(n)] = ratio(g_Moteur[n].MedianeUs, g_Modele[n].MedianeUs);
    AEtat.counters["octets_par_cours_1000"] = g_Moteur[1000].OctetsParCours;
    AEtat.counters["octets_par_cours_10000"] = g_Moteur[10000].OctetsParCours;
    AEtat.counters["croissance_octets"] = ratio(g_Moteur[10000].OctetsParCours, g_Moteur[1000].OctetsParCours);
}

BENCHMARK(BM_Placement)->ArgName("cours")->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modele)->ArgName("cours")->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratios)->Iterations(1);

} // namespace
