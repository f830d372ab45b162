// Complex courses and head counts on the scaled random school (bench/EcoleEchelleBanc.h: 6 days of
// 16 places, about 25 courses per teacher, class and room; partitions with linked parts).
//
// Rows and the ratios to read in one run:
// - Repartition/<courses>: distributing one course of 3 teachers and 2 classes (default
//   precisions: both classes shared by the three teachers) in a school of 1,000 and of 10,000
//   courses; the teachers are taken among the school's, so the cousins examined are real ones.
//   Ratio repartition_10000_sur_1000: at most 1.5x (the cousin walks go through the indexes).
// - Effectifs/<courses>: every head count of the school recomputed (CalculerEffectifs), each class
//   holding 24 pupils and each class part half of its class; against Comptage/<courses>, one
//   plain pass over the memberships counting the pupils of each class and part on today's date
//   and summing the groups' components. Ratio effectifs_sur_comptage: at most 2x.
// The ratios are of CPU time per iteration, measured in the same run.
//
//     build-release/bench/tlx_bench_complexes

#include "bench/EcoleEchelleBanc.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "engine/complexcourses/UtilitaireBrv_PrecisionCoursComplexe.h"
#include "engine/complexcourses/WinRepartitionCoursComplexe.h"
#include "engine/occupation/WinEffectif.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <map>
#include <string>

namespace {

constexpr int32_t CoursParRessource = 25;
constexpr int32_t NumeroBase = 7;
constexpr uint32_t ElevesParClasse = 24;

class TEcoleComplexes : public TEcoleEchelleBanc {
public:
    TEcoleComplexes(int32_t ACours, int32_t ACoursParRessource)
        : TEcoleEchelleBanc(uint32_t(62 + ACours), ACours, ACoursParRessource, 6, 16) {
        B->ParametresConfiguration()->SetGestionParEleves(true);
        const TDateTime debut = B->ParametresAnnee()->PremiereDate(),
                        fin = B->ParametresAnnee()->DerniereDate();
        // The pupils of a class; each part of the class takes every other one.
        std::map<uint32_t, std::vector<uint32_t>> eleves;
        for (uint32_t k : Ecole.Classes)
            for (uint32_t i = 0; i < ElevesParClasse; ++i) {
                const uint32_t e = UnEleve();
                eleves[k].push_back(e);
                Membre(Classe, k, e, debut, fin);
            }
        for (uint32_t p : Ecole.Parties) {
            const uint32_t k = B->XiPartieDeClasse()->GetArticle(p, 2)->Contenu().NumeroClasse;
            const std::vector<uint32_t>& l = eleves[k];
            for (size_t i = p % 2; i < l.size(); i += 2) Membre(PartieDivision, p, l[i], debut, fin);
        }
        // The complex course: three of the school's teachers and two of its classes with parts.
        std::vector<uint32_t> classes;
        for (uint32_t k : Ecole.Classes)
            if (classes.size() < 2 && !B->XiPartieDeClasse()->NumerosPartiesDeLaClasse(k).empty())
                classes.push_back(k);
        CoursComplexe = UnCours(CoursSimple, 0, 0, 2, UneMatiere());
        for (size_t i = 0; i < 3 && i < Ecole.Professeurs.size(); ++i)
            Lien(CoursComplexe, Professeur, Ecole.Professeurs[i * Ecole.Professeurs.size() / 3]);
        for (uint32_t k : classes) Lien(CoursComplexe, Classe, k);
    }
    uint32_t CoursComplexe = 0;
};

// The ratios compare the process's CPU time: the machine running them is shared.
double SecondesCpu() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}
std::map<std::string, double> g_Secondes;

// The plain count: one pass over the memberships, then the groups' components summed.
int64_t CompterSimplement(TBaseXiBrv* ABase) {
    const TDateTime date = std::clamp(Date(), ABase->ParametresAnnee()->PremiereDate(),
                                      ABase->ParametresAnnee()->DerniereDate());
    std::vector<int32_t> classes(ABase->XiClasse()->NombreArticles() + 1),
        parties(ABase->XiPartieDeClasse()->NombreArticles() + 1),
        groupes(ABase->XiGroupe()->NombreArticles() + 1);
    std::vector<uint32_t> numeros;
    TXiRelationRessourceEleve* membres = ABase->XiRelationRessourceEleve();
    membres->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        const TypeRelationRessourceEleve& m = membres->GetArticle(n, 2)->Contenu();
        if (m.DateDebut > date || m.DateFin < date) continue;
        if (m.GenreRessource == Classe && m.NumeroRessource < classes.size()) ++classes[m.NumeroRessource];
        if (m.GenreRessource == PartieDivision && m.NumeroRessource < parties.size())
            ++parties[m.NumeroRessource];
    }
    TXiRelationGroupeComposante* composantes = ABase->XiRelationGroupeComposante();
    composantes->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        const TypeRelationGroupeComposante& c = composantes->GetArticle(n, 2)->Contenu();
        if (c.NumeroGroupe >= groupes.size()) continue;
        if (c.GenreComposante == Classe && c.NumeroComposante < classes.size())
            groupes[c.NumeroGroupe] += classes[c.NumeroComposante];
        if (c.GenreComposante == PartieDivision && c.NumeroComposante < parties.size())
            groupes[c.NumeroGroupe] += parties[c.NumeroComposante];
    }
    int64_t total = 0;
    for (const std::vector<int32_t>* v : {&classes, &parties, &groupes})
        for (int32_t x : *v) total += x;
    return total;
}

// The sum of the computed counts of the table, to check both sides agree.
int64_t TotalTable() {
    int64_t total = 0;
    const TXiEffectif* table = TableEffectifs();
    for (int32_t n = 1; table && n <= table->NombreArticles(); ++n)
        total += table->Get(uint32_t(n)).EffectifCalcule;
    return total;
}

void BM_Effectifs(benchmark::State& AEtat) {
    TEcoleComplexes& ecole = EcoleEnCache<TEcoleComplexes>(int32_t(AEtat.range(0)), CoursParRessource);
    TBaseEnServiceEssai service(ecole.B, NumeroBase);
    CalculerEffectifs(false);
    const double debut = SecondesCpu();
    int64_t tours = 0;
    for (auto _ : AEtat) {
        CalculerEffectifs(false);
        ++tours;
    }
    g_Secondes["effectifs"] = (SecondesCpu() - debut) / double(tours);
    if (TotalTable() != CompterSimplement(ecole.B))
        AEtat.SkipWithError("the counts differ from the plain count");
    LibererTableEffectifs();
}

void BM_Comptage(benchmark::State& AEtat) {
    TEcoleComplexes& ecole = EcoleEnCache<TEcoleComplexes>(int32_t(AEtat.range(0)), CoursParRessource);
    const double debut = SecondesCpu();
    int64_t tours = 0;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(CompterSimplement(ecole.B));
        ++tours;
    }
    g_Secondes["comptage"] = (SecondesCpu() - debut) / double(tours);
}

void BM_Repartition(benchmark::State& AEtat) {
    TEcoleComplexes& ecole = EcoleEnCache<TEcoleComplexes>(int32_t(AEtat.range(0)), CoursParRessource);
    TBaseEnServiceEssai service(ecole.B, NumeroBase);
    TPrecisionsCoursComplexe precisions(ecole.B, ecole.CoursComplexe, CDomainePlein, nullptr);
    precisions.AffecterPrecisionsParDefaut();
    const double debut = SecondesCpu();
    int64_t tours = 0;
    for (auto _ : AEtat) {
        TRepartiteurCoursComplexe repartiteur;
        if (repartiteur.Repartir(&precisions, rModeRepartitionStd, {}, nullptr) != rRepartitionOK)
            AEtat.SkipWithError("the course was not distributed");
        ++tours;
    }
    g_Secondes["repartition_" + std::to_string(AEtat.range(0))] = (SecondesCpu() - debut) / double(tours);
}

void BM_Ratios(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
    }
    auto ratio = [](const char* A, const char* B) {
        return g_Secondes.count(A) && g_Secondes.count(B) && g_Secondes[B] > 0 ? g_Secondes[A] / g_Secondes[B]
                                                                               : 0.0;
    };
    AEtat.counters["repartition_10000_sur_1000"] = ratio("repartition_10000", "repartition_1000");
    AEtat.counters["effectifs_sur_comptage"] = ratio("effectifs", "comptage");
}

} // namespace

BENCHMARK(BM_Repartition)->ArgName("cours")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Effectifs)->ArgName("cours")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Comptage)->ArgName("cours")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratios)->Iterations(1);
