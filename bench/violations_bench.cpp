// The violation manager on synthetic schools (bench/EcoleEchelleBanc.h, as the placement
// benchmark makes them: 6 days of 16 places, about 25 courses per teacher, class and room, every
// course placed). Teachers and classes may work at most LimiteJour places a day, and the two
// day-limit relaxations are on, so that courses at their places commit violations. The engine's
// objects are those the calculation caches of the base build; the rows go through the violation
// service's stand-in over the tables (engine/tests/ServiceViolationEssai.h), in a transaction of
// the base as on the server.
//
// Rows, one pass each:
// - Violations/<courses>: management switched on (a first rebuild), then one rebuild timed
//   (ReconstruireXis): reconstruction_ms, par_cours_us (over the courses of normal status it
//   walks), violations and relations held; then, for a sample of plain courses in a random order,
//   each taken off the grid and put back at its best place by the placement routine, the
//   manager's update that the routine runs at the end (MajViolationsCoursNumero at the course's
//   new place) timed alone: maj_mediane_us, maj_moyenne_us, maj_max_us, and the median of those
//   after which the course has relations (maj_avec_violations_mediane_us).
// - Placement/<courses>/gestion:<0|1>: the placement benchmark's pass (the plain courses of
//   normal status taken off, then each evaluated and put at its best place by PoserCours in a
//   transaction of its own), violation management off or on: median_us (median_evaluation_us
//   and median_pose_us apart), total_ms, places. With management on the relaxed grid relaxes
//   (off, it forbids): more courses find a place, and the evaluation asks the manager at each
//   relaxed place and week.
// - Ratios (each figure the median of the runs of --benchmark_repetitions): for each goal the
//   figure, its reference, the ratio and the goal:
//     croissance_reconstruction  per-course rebuild cost at 10,000 over that at 1,000 (goal 1.5)
//     maj_sur_reconstruction     the update's median over the whole rebuild at 10,000
//                                (goal 1/200 = 0.005: the update follows the courses touched)
//     placement_gestion_<n>      the placement's median with management on over off (goal 1.5;
//                                placement_gestion_total_<n>, the whole pass's, is reported)
//
//     build-release/bench/tlx_bench_violations --benchmark_repetitions=3

// GCC 12 at -O3 sees an impossible overlap in the string concatenation of the school's row
// helpers once inlined here (a known false positive of -Wrestrict).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include "bench/EcoleEchelleBanc.h"
#pragma GCC diagnostic pop
#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/evaluation/WinEvaluation.h"
#include "engine/foundations/BrvCachesCalcul.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/placement/PlacementCours.h"
#include "engine/tests/ModeCommitLocalEssai.h"
#include "engine/tests/ServiceViolationEssai.h"
#include "engine/tests/ServicesPlacementEssai.h"
#include "engine/violations/GestionViolationsBase.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr uint32_t JoursViolations = 6, PlacesParJourViolations = 16,
                   PlacesSemaineViolations = JoursViolations * PlacesParJourViolations;
constexpr int32_t NumeroBaseViolations = 5, CoursParRessourceViolations = 25;
// About 25 courses of one to three places per resource over 6 days, each on some of the weeks:
// a limit of 4 places a day is passed often enough for the tables to hold about one violation
// per teacher or class (97 at 1,000 courses, 902 at 10,000).
constexpr uint32_t LimiteJour = 4;
// The courses whose update is timed at each size.
constexpr size_t EchantillonMaj = 300;

class TEcoleViolationsBanc : public TEcoleEchelleBanc {
public:
    explicit TEcoleViolationsBanc(int32_t ACours)
        : TEcoleEchelleBanc(uint32_t(59 + ACours), ACours, CoursParRessourceViolations, JoursViolations,
                            PlacesParJourViolations) {
        // Each course its own identifier, as the course service gives it.
        for (uint32_t c : Ecole.Cours)
            ModifierCours(c,
                          [&](TypeCours& y) { y.IdentifiantCours = B->XiCours()->NouvelIdentifiantCours(); });
        for (uint32_t p : Ecole.Professeurs) {
            TypeContraintesProfesseur c;
            B->XiContraintesProfesseur()->InitialiserArticle(&c);
            c.MaxHeuresParJour = LimiteJour;
            TypeProfesseur x;
            B->XiProfesseur()->LireArticle(p, x);
            x.NumeroContraintes = Inserer(B->XiContraintesProfesseur(), c);
            B->XiProfesseur()->ModifierArticleSansControle(p, x);
        }
        for (uint32_t k : Ecole.Classes) {
            TypeContraintesClasse c;
            B->XiContraintesClasse()->InitialiserArticle(&c);
            c.MaxHeuresParJour = LimiteJour;
            TypeClasse x;
            B->XiClasse()->LireArticle(k, x);
            x.NumeroContraintes = Inserer(B->XiContraintesClasse(), c);
            B->XiClasse()->ModifierArticleSansControle(k, x);
        }
        // Up to 20 violations a resource, 6 places beyond its limit.
        TypeTableauAssouplissements a = B->ParametresCalculateur()->Valeurs().Assouplissements;
        a[aspMaxHoraireProf] = TypeAssouplissement{true, 20, 6, 0};
        a[aspMaxHoraireClasse] = TypeAssouplissement{true, 20, 6, 0};
        B->ParametresCalculateur()->ChargerAssouplissements(a);
        for (uint32_t c : Ecole.Cours) {
            const TypeCours x = B->XiCours()->GetArticle(c, 2)->Contenu();
            if (x.Parente == CoursSimple && x.StatutCours == EnseignementNormal &&
                !(x.DomainePotentiel * CMasqueDomaine).EstVide())
                Simples.push_back(c);
        }
        std::sort(Simples.begin(), Simples.end());
    }
    // The plain courses of normal status that have weeks, by number.
    std::vector<uint32_t> Simples;
};

// The engine in service on the school: the base current, the local commit mode, the placement
// and violation services' stand-ins, the calculation objects built as the caches build them.
class TMoteurViolationsBanc {
public:
    explicit TMoteurViolationsBanc(TEcoleViolationsBanc& AEcole)
        : Base(AEcole.B), FService(Base, NumeroBaseViolations), FTransactions(Base), FViolations(Base) {
        CreerCompteursVerrouillagesEssai(Base);
        FCaches = TBrvCachesCalcul::Creer(Base);
        FCaches->CreerObjetsCalcul();
        CalculerParametresEvaluation(*Base);
        FCaches->InvaliderCaches(false);
    }
    ~TMoteurViolationsBanc() { FCaches->LibererObjetsCalcul(); }
    TMoteurViolationsBanc(const TMoteurViolationsBanc&) = delete;
    TMoteurViolationsBanc& operator=(const TMoteurViolationsBanc&) = delete;

    TValeursPlacesAssouplies& Grille() const { return *G_ValeursPlaces->GrilleAssouplie(); }

    // AFaire inside a base transaction, committed.
    template <class F>
    void EnTransaction(F AFaire) {
        ComPtr<ITransactionBase> t;
        Base->DebuterTransaction(false, t);
        AFaire();
        t->Valider();
    }

    TBaseXiBrv* Base;

private:
    TBaseEnServiceEssai FService;
    TTransactionBanc FTransactions;
    TServicesPlacementEssai FServicesPlacement;
    TServiceViolationEssai FViolations;
    TModeCommitLocalEssai FModeCommit;
    TBrvCachesCalcul* FCaches = nullptr;
};

double MedianeViolations(std::vector<double> AValeurs) {
    if (AValeurs.empty()) return 0;
    auto milieu = AValeurs.begin() + std::ptrdiff_t(AValeurs.size() / 2);
    std::nth_element(AValeurs.begin(), milieu, AValeurs.end());
    return *milieu;
}

using THorlogeViolations = std::chrono::steady_clock;
double MicrosecondesViolations(THorlogeViolations::duration ADuree) {
    return std::chrono::duration<double, std::micro>(ADuree).count();
}

// Per size, one value per run.
struct TypeMesuresViolations {
    std::vector<double> ReconstructionUs, ParCoursUs, MajMedianeUs;
};
std::map<int64_t, TypeMesuresViolations> g_MesuresViolations;
// Per (size, management), the placement's median per run.
std::map<std::pair<int64_t, bool>, std::vector<double>> g_PlacementsViolations, g_PlacementsTotauxViolations;

void BM_Violations(benchmark::State& AEtat) {
    const int32_t taille = int32_t(AEtat.range(0));
    for (auto _ : AEtat) {
        TEcoleViolationsBanc ecole(taille);
        TMoteurViolationsBanc moteur(ecole);
        TBaseXiBrv* base = moteur.Base;
        TGestionViolationsBase& gestion = *G_Violations;
        moteur.EnTransaction([&] { gestion.Activer(true); });
        if (!gestion.GestionActive()) {
            AEtat.SkipWithError("violation management did not switch on");
            return;
        }

        const size_t cours = base->XiCours()->NumerosCoursDuStatut(EnseignementNormal).size();
        THorlogeViolations::duration reconstruction{};
        moteur.EnTransaction([&] {
            const auto debut = THorlogeViolations::now();
            gestion.ReconstruireXis(moteur.Grille());
            reconstruction = THorlogeViolations::now() - debut;
        });
        const double violations = double(base->XiViolation()->NombreArticles());
        const double relations = double(base->XiRelationViolationCours()->NombreArticles());

        // The update of the placement routine, timed alone: the routine writes the course with
        // the manager set aside, then the manager's update runs with the arguments the routine
        // gives it (the course's weeks, its new place). The evaluation just made keeps the grid
        // valid for the course, as in the routine.
        std::vector<uint32_t> echantillon = ecole.Simples;
        std::mt19937 alea{uint32_t(taille)};
        std::shuffle(echantillon.begin(), echantillon.end(), alea);
        echantillon.resize(std::min(echantillon.size(), EchantillonMaj));
        std::vector<double> majs, majsAvecViolations;
        for (uint32_t c : echantillon) {
            const TypeDomaine semaines =
                base->XiCours()->GetArticle(c, 2)->Contenu().DomainePotentiel * CMasqueDomaine;
            moteur.EnTransaction([&] {
                DeposerCoursPlacement(base, c, semaines, false, false, false, false, CDomaineVide);
                TypeEvaluationUrgence e;
                EvaluerUrgenceCoursParDefaut(c, semaines, e);
                if (e.MeilleurePlace >= PlacesSemaineViolations) return;
                TypeResultatPlacement r;
                std::unique_ptr<TGestionViolationsBase> misDeCote = std::move(G_Violations);
                PoserCours(base, c, Pose, r, PlacesSemaineViolations, cPoseSansDeplacerVerrouilles,
                           CDomaineVide, 0, semaines, e.MeilleureSemaine, e.MeilleurePlace, false);
                G_Violations = std::move(misDeCote);
                if (r.EstUnRefus()) return;
                const auto debut = THorlogeViolations::now();
                G_Violations->MajViolationsCoursNumero(c, semaines, moteur.Grille(), e.MeilleurePlace);
                majs.push_back(MicrosecondesViolations(THorlogeViolations::now() - debut));
                if (!base->XiRelationViolationCours()->NumerosRelationsDeCours(c).empty())
                    majsAvecViolations.push_back(majs.back());
            });
        }
        AEtat.SetIterationTime(std::chrono::duration<double>(reconstruction).count());

        TypeMesuresViolations& m = g_MesuresViolations[taille];
        const double reconstructionUs = MicrosecondesViolations(reconstruction);
        m.ReconstructionUs.push_back(reconstructionUs);
        m.ParCoursUs.push_back(reconstructionUs / double(std::max<size_t>(cours, 1)));
        m.MajMedianeUs.push_back(MedianeViolations(majs));
        AEtat.counters["reconstruction_ms"] = reconstructionUs / 1000;
        AEtat.counters["par_cours_us"] = m.ParCoursUs.back();
        AEtat.counters["cours"] = double(cours);
        AEtat.counters["violations"] = violations;
        AEtat.counters["relations"] = relations;
        AEtat.counters["maj"] = double(majs.size());
        AEtat.counters["maj_mediane_us"] = m.MajMedianeUs.back();
        AEtat.counters["maj_moyenne_us"] =
            majs.empty() ? 0.0 : std::accumulate(majs.begin(), majs.end(), 0.0) / double(majs.size());
        AEtat.counters["maj_max_us"] = majs.empty() ? 0.0 : *std::max_element(majs.begin(), majs.end());
        AEtat.counters["maj_avec_violations"] = double(majsAvecViolations.size());
        AEtat.counters["maj_avec_violations_mediane_us"] = MedianeViolations(majsAvecViolations);
    }
}

void BM_Placement(benchmark::State& AEtat) {
    const int32_t taille = int32_t(AEtat.range(0));
    const bool gestionActive = AEtat.range(1) != 0;
    for (auto _ : AEtat) {
        TEcoleViolationsBanc ecole(taille);
        for (uint32_t c : ecole.Simples) ecole.ModifierCours(c, [](TypeCours& y) { y.Etat = APoser; });
        TMoteurViolationsBanc moteur(ecole);
        TBaseXiBrv* base = moteur.Base;
        if (gestionActive) moteur.EnTransaction([&] { G_Violations->Activer(true); });

        std::vector<double> durees, evaluations, poses;
        durees.reserve(ecole.Simples.size());
        uint32_t places = 0;
        THorlogeViolations::duration total{};
        for (uint32_t c : ecole.Simples) {
            const auto debut = THorlogeViolations::now();
            const TypeDomaine semaines =
                base->XiCours()->GetArticle(c, 2)->Contenu().DomainePotentiel * CMasqueDomaine;
            TypeEvaluationUrgence e;
            EvaluerUrgenceCoursParDefaut(c, semaines, e);
            const auto evalue = THorlogeViolations::now();
            if (e.MeilleurePlace < PlacesSemaineViolations)
                moteur.EnTransaction([&] {
                    TypeResultatPlacement r;
                    PoserCours(base, c, Pose, r, PlacesSemaineViolations, cPoseSansDeplacerVerrouilles,
                               CDomaineVide, 0, semaines, e.MeilleureSemaine, e.MeilleurePlace, false);
                    if (!r.EstUnRefus()) ++places;
                });
            const auto fin = THorlogeViolations::now();
            total += fin - debut;
            durees.push_back(MicrosecondesViolations(fin - debut));
            evaluations.push_back(MicrosecondesViolations(evalue - debut));
            if (e.MeilleurePlace < PlacesSemaineViolations)
                poses.push_back(MicrosecondesViolations(fin - evalue));
        }
        AEtat.SetIterationTime(std::chrono::duration<double>(total).count());
        const double mediane = MedianeViolations(durees);
        g_PlacementsViolations[{taille, gestionActive}].push_back(mediane);
        g_PlacementsTotauxViolations[{taille, gestionActive}].push_back(MicrosecondesViolations(total));
        AEtat.counters["median_us"] = mediane;
        AEtat.counters["total_ms"] = MicrosecondesViolations(total) / 1000;
        AEtat.counters["median_evaluation_us"] = MedianeViolations(evaluations);
        AEtat.counters["median_pose_us"] = MedianeViolations(poses);
        AEtat.counters["places"] = double(places);
        AEtat.counters["violations"] = double(base->XiViolation()->NombreArticles());
    }
}

// The figures of the rows above (medians of the runs), as ratios against their goals.
void BM_Ratios(benchmark::State& AEtat) {
    for (auto _ : AEtat) benchmark::DoNotOptimize(g_MesuresViolations.size());
    auto ratio = [](double A, double B) { return B > 0 ? A / B : 0.0; };
    TypeMesuresViolations& petit = g_MesuresViolations[1000];
    TypeMesuresViolations& grand = g_MesuresViolations[10000];
    const double parCours1000 = MedianeViolations(petit.ParCoursUs),
                 parCours10000 = MedianeViolations(grand.ParCoursUs);
    AEtat.counters["par_cours_10000_us"] = parCours10000;
    AEtat.counters["par_cours_1000_us"] = parCours1000;
    AEtat.counters["croissance_reconstruction"] = ratio(parCours10000, parCours1000);
    AEtat.counters["croissance_reconstruction_but"] = 1.5;

    const double maj = MedianeViolations(grand.MajMedianeUs),
                 reconstruction = MedianeViolations(grand.ReconstructionUs);
    AEtat.counters["maj_10000_us"] = maj;
    AEtat.counters["reconstruction_10000_us"] = reconstruction;
    AEtat.counters["maj_sur_reconstruction"] = ratio(maj, reconstruction);
    AEtat.counters["maj_sur_reconstruction_but"] = 1.0 / 200;

    for (int64_t n : {1000, 10000}) {
        const double avec = MedianeViolations(g_PlacementsViolations[{n, true}]);
        const double sans = MedianeViolations(g_PlacementsViolations[{n, false}]);
        const std::string s = std::to_string(n);
        AEtat.counters["placement_avec_" + s + "_us"] = avec;
        AEtat.counters["placement_sans_" + s + "_us"] = sans;
        AEtat.counters["placement_gestion_" + s] = ratio(avec, sans);
        AEtat.counters["placement_gestion_total_" + s] =
            ratio(MedianeViolations(g_PlacementsTotauxViolations[{n, true}]),
                  MedianeViolations(g_PlacementsTotauxViolations[{n, false}]));
    }
    AEtat.counters["placement_gestion_but"] = 1.5;
}

BENCHMARK(BM_Violations)
    ->ArgName("cours")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Placement)
    ->ArgNames({"cours", "gestion"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratios)->Iterations(1);

} // namespace
