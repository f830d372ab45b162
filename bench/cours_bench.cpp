// The bulk course operations, the class-council sheet and the cliques of class parts at scale.
//
// Rows:
// - Fractionnement/<courses>: FractionnerCoursSelonRessources over every plain course of the
//   scaled school (bench/EcoleEchelleBanc.h), each with its teachers linked on the second half
//   of the school year only, so that each is split once (the stand-in course service of the
//   engine tests splits over the tables); rolled back between runs. par_cours: seconds per course.
// - Compactage/<courses>: CompacterCoursFils over one father per ten courses of the school added
//   with three children of one teacher, the second overlapping the first (shortened each run);
//   rolled back between runs. par_cours: seconds per father or child.
// - Fiche/<councils>: the sheet of one council (PreparerFicheConseil) in a session of 20 or 200
//   councils, each with its class and three teachers drawn from a pool that grows with the
//   session (about twelve councils per teacher).
// - Cliques and CliquesModele: the cliques of one class of 16 parts linked with probability 0.8
//   (TClique::CalculerCliques) against a plain Bron-Kerbosch enumeration over 16-bit masks.
//   Computed again, unchanged cliques are not written; CliquesEcrites removes the class's
//   cliques first, so that every computation writes its cliques into the store.
// - Ratios: fractionnement and compactage, cost per course at 10,000 over 1,000 (goals 1.5x);
//   fiche, 200 over 20 councils (goal 2x); cliques over the model (goal 3x), and the written
//   cliques over the model (printed); each the lowest cost met over the repetitions.
// - RatiosFractionnement: the splitting of both schools timed in turn, round after round
//   (bench/RatiosBanc.h), each run timed by chunks of 50 courses: fractionnement_10000_sur_1000,
//   the median of the rounds' ratios of the median chunk's cost per course, with their spread
//   (goal 1.5x).
// - RatiosCompactage: the compaction measured the same way, by chunks of 10 fathers:
//   compactage_10000_sur_1000 (goal 1.5x). The Ratios row's compactage_10000_1000 comes from rows
//   run seconds apart and swings with the machine's load; read this one.
//
//     build-release/bench/tlx_bench_cours --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include "bench/EcoleEchelleBanc.h"
#include "bench/RatiosBanc.h"
#include "engine/councils/FicheConseil.h"
#include "engine/resources/Clique.h"
#include "engine/resources/Cours.h"
#include "engine/tests/ServicesPlacementEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr int32_t NumeroBase = 5, CoursParRessource = 25;

using THorloge = std::chrono::steady_clock;

class TEcoleCours : public TEcoleEchelleBanc {
public:
    TEcoleCours(int32_t ACours, int32_t)
        : TEcoleEchelleBanc(uint32_t(71 + ACours), ACours, CoursParRessource, 6, 16) {
        const TypeDomaine annee = B->ParametresAnnee()->DomaineAnnee() * CMasqueDomaine;
        const uint32_t milieu = annee.PremiereSemaine() + uint32_t(annee.NombreSemaines()) / 2;
        TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
        for (uint32_t c : Ecole.Cours) {
            if (B->XiCours()->GetArticle(c, 2)->Contenu().Parente != CoursSimple) continue;
            ACouper.push_back(c);
            for (uint32_t n : liens->NumerosRelationsDuCoursParGenre(c, Professeur)) {
                TypeRelationCoursRessource r = liens->GetArticleExistant(n)->Contenu();
                r.DomaineRelation = r.DomaineRelation * Semaines(milieu, 52);
                liens->ModifierArticleSansControle(n, r);
            }
        }
        for (size_t i = 0; i < Ecole.Cours.size() / 10; ++i) {
            const uint32_t prof = Ecole.Professeurs[i % Ecole.Professeurs.size()];
            const uint32_t pere = UnCours(CoursPere, 0, 0, 4);
            Lien(pere, Professeur, prof);
            for (auto [place, duree] : {std::pair{0u, 2u}, {1u, 2u}, {3u, 1u}}) Lien(UnCours(CoursFils, pere, place, duree), Professeur, prof);
            Peres.push_back(pere);
        }
    }
    std::vector<uint32_t> ACouper, Peres;
};

// The lowest cost met per size over the repetitions: the steadiest figure on a loaded machine.
std::map<int64_t, double> g_Fractionnement, g_Compactage, g_Fiche;
double g_Cliques = 0, g_CliquesEcrites = 0, g_CliquesModele = 0;

void Retenir(double& AValeur, double AMesure) {
    if (AValeur == 0 || AMesure < AValeur) AValeur = AMesure;
}

double Secondes(THorloge::duration ADuree) { return std::chrono::duration<double>(ADuree).count(); }

// Each run in a transaction rolled back afterwards; the mean seconds of a run.
template <class F>
double MesurerAnnule(benchmark::State& AEtat, TBaseXiBrv* ABase, F AOperation) {
    double total = 0;
    for (auto _ : AEtat) {
        ComPtr<ITransactionBase> t;
        ABase->DebuterTransaction(false, t);
        const auto debut = THorloge::now();
        AOperation();
        const double s = Secondes(THorloge::now() - debut);
        AEtat.SetIterationTime(s);
        total += s;
        t->Annuler();
    }
    return total / double(std::max<int64_t>(1, AEtat.iterations()));
}

// The mean seconds of a run of the loop.
template <class F>
double Mesurer(benchmark::State& AEtat, F AOperation) {
    const auto debut = THorloge::now();
    for (auto _ : AEtat) AOperation();
    return Secondes(THorloge::now() - debut) / double(std::max<int64_t>(1, AEtat.iterations()));
}

void BM_Fractionnement(benchmark::State& AEtat) {
    TEcoleCours& ecole = EcoleEnCache<TEcoleCours>(int32_t(AEtat.range(0)), 0);
    TBaseEnServiceEssai service(ecole.B, NumeroBase);
    TTransactionBanc transactions(ecole.B);
    TServicesPlacementEssai services;
    services.FractionnerSurLesTables = true;
    CreerCompteursVerrouillagesEssai(ecole.B);
    std::vector<uint32_t> echecs;
    Retenir(g_Fractionnement[AEtat.range(0)], MesurerAnnule(AEtat, ecole.B, [&] {
        services.Fractionnes.clear();
        TCours::FractionnerCoursSelonRessources(ecole.ACouper, false, echecs);
    }) / double(ecole.ACouper.size()));
    AEtat.counters["fractionnes"] = double(services.Fractionnes.size());
    AEtat.counters["echecs"] = double(echecs.size());
    AEtat.counters["par_cours"] = benchmark::Counter(double(ecole.ACouper.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_Compactage(benchmark::State& AEtat) {
    TEcoleCours& ecole = EcoleEnCache<TEcoleCours>(int32_t(AEtat.range(0)), 0);
    TBaseEnServiceEssai service(ecole.B, NumeroBase);
    TTransactionBanc transactions(ecole.B);
    TServicesPlacementEssai services;
    CreerCompteursVerrouillagesEssai(ecole.B);
    Retenir(g_Compactage[AEtat.range(0)], MesurerAnnule(AEtat, ecole.B, [&] {
        services.Ecrits.clear();
        TCours::CompacterCoursFils(ecole.Peres);
    }) / double(ecole.Peres.size() * 4));
    AEtat.counters["ecrits"] = double(services.Ecrits.size());
    AEtat.counters["par_cours"] = benchmark::Counter(double(ecole.Peres.size() * 4),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// The splitting at 1,000 and at 10,000 courses, one run of each in every round (which goes first
// alternates), each rolled back; the ratio of their costs per course.
void BM_RatiosFractionnement(benchmark::State& AEtat) {
    TEcoleCours* ecoles[] = {&EcoleEnCache<TEcoleCours>(1000, 0), &EcoleEnCache<TEcoleCours>(10000, 0)};
    TServicesPlacementEssai services;
    services.FractionnerSurLesTables = true;
    for (TEcoleCours* e : ecoles) CreerCompteursVerrouillagesEssai(e->B);
    // Seconds per course of one run on the school, in service for the run: the run split in
    // chunks of courses each timed apart (processor time), the median chunk's cost.
    auto fractionner = [&](TEcoleCours& AEcole) {
        constexpr size_t Morceau = 50;
        TBaseEnServiceEssai service(AEcole.B, NumeroBase);
        TTransactionBanc transactions(AEcole.B);
        std::vector<uint32_t> echecs;
        std::vector<double> couts;
        ComPtr<ITransactionBase> t;
        AEcole.B->DebuterTransaction(false, t);
        services.Fractionnes.clear();
        const std::span<const uint32_t> tous(AEcole.ACouper);
        for (size_t i = 0; i < tous.size(); i += Morceau) {
            const std::span<const uint32_t> morceau = tous.subspan(i, std::min(Morceau, tous.size() - i));
            const double debut = TempsProcesseur();
            TCours::FractionnerCoursSelonRessources(morceau, false, echecs);
            couts.push_back((TempsProcesseur() - debut) / double(morceau.size()));
        }
        t->Annuler();
        std::nth_element(couts.begin(), couts.begin() + std::ptrdiff_t(couts.size() / 2), couts.end());
        return couts[couts.size() / 2];
    };
    for (TEcoleCours* e : ecoles) fractionner(*e);
    TRatiosAlternes ratios;
    for (auto _ : AEtat)
        for (int tour = 0; tour < ToursBanc(9); ++tour) {
            const auto [grand, petit] = MinimumsAlternes(1, [&] { return fractionner(*ecoles[1]); },
                                                         [&] { return fractionner(*ecoles[0]); });
            ratios.Ajouter(grand, petit);
        }
    ratios.Publier(AEtat, "fractionnement_10000_sur_1000", 1.5);
}

// The compaction at 1,000 and at 10,000 courses, one run of each in every round (which goes
// first alternates), each rolled back; the ratio of their costs per father or child, as the
// splitting's ratio is measured.
void BM_RatiosCompactage(benchmark::State& AEtat) {
    TEcoleCours* ecoles[] = {&EcoleEnCache<TEcoleCours>(1000, 0), &EcoleEnCache<TEcoleCours>(10000, 0)};
    TServicesPlacementEssai services;
    for (TEcoleCours* e : ecoles) CreerCompteursVerrouillagesEssai(e->B);
    // Seconds per father or child of one run on the school, in service for the run: the run
    // split in chunks of fathers each timed apart (processor time), the median chunk's cost.
    auto compacter = [&](TEcoleCours& AEcole) {
        constexpr size_t Morceau = 10;
        TBaseEnServiceEssai service(AEcole.B, NumeroBase);
        TTransactionBanc transactions(AEcole.B);
        std::vector<double> couts;
        ComPtr<ITransactionBase> t;
        AEcole.B->DebuterTransaction(false, t);
        services.Ecrits.clear();
        const std::span<const uint32_t> tous(AEcole.Peres);
        for (size_t i = 0; i < tous.size(); i += Morceau) {
            const std::span<const uint32_t> morceau = tous.subspan(i, std::min(Morceau, tous.size() - i));
            const double debut = TempsProcesseur();
            TCours::CompacterCoursFils(morceau);
            couts.push_back((TempsProcesseur() - debut) / double(morceau.size() * 4));
        }
        t->Annuler();
        std::nth_element(couts.begin(), couts.begin() + std::ptrdiff_t(couts.size() / 2), couts.end());
        return couts[couts.size() / 2];
    };
    for (TEcoleCours* e : ecoles) compacter(*e);
    TRatiosAlternes ratios;
    for (auto _ : AEtat)
        for (int tour = 0; tour < ToursBanc(9); ++tour) {
            const auto [grand, petit] = MinimumsAlternes(1, [&] { return compacter(*ecoles[1]); },
                                                         [&] { return compacter(*ecoles[0]); });
            ratios.Ajouter(grand, petit);
        }
    ratios.Publier(AEtat, "compactage_10000_sur_1000", 1.5);
}

// A session of two days of 20 places and its councils of two places each.
class TSessionConseils : public EcoleEssai {
public:
    TSessionConseils(int32_t AConseils, int32_t) {
        SetUp();
        std::mt19937 alea(uint32_t(5 + AConseils));
        TypeSessionConseil s;
        B->XiSessionConseil()->InitialiserArticle(&s);
        s.Libelle = u"S";
        s.DureeParJour = 20;
        s.JoursDansSession = 2;
        s.PlacesDansSession = 40;
        s.DateDebut = EncodeDate(2025, 9, 1);
        s.DateFin = EncodeDate(2025, 9, 2);
        s.PlaceRelativeATlx = 0;
        s.PlacesParSequence = 1;
        const uint32_t session = Inserer(B->XiSessionConseil(), s);
        std::vector<uint32_t> profs(size_t(std::max(5, AConseils / 4)));
        for (uint32_t& p : profs) p = Prof();
        for (int32_t i = 0; i < AConseils; ++i) {
            const uint32_t cours = UnCours(CoursSimple, 0, uint32_t(i * 2) % 38, 2);
            ModifierCours(cours, [](TypeCours& c) {
                c.StatutCours = ConseilDeClasse;
                c.Etat = Pose;
            });
            Lien(cours, Classe, UneClasse());
            for (int k = 0; k < 3; ++k) Lien(cours, Professeur, profs[alea() % profs.size()]);
            TypeConseilDeClasse c{};
            c.NumeroSession = session;
            c.NumeroCours = cours;
            Conseils.push_back(Inserer(B->XiConseilDeClasse(), c));
        }
    }
    ~TSessionConseils() override { TearDown(); }
    void TestBody() override {}
    using EcoleEssai::B;
    std::vector<uint32_t> Conseils;
};

void BM_Fiche(benchmark::State& AEtat) {
    TSessionConseils& session = EcoleEnCache<TSessionConseils>(int32_t(AEtat.range(0)), 0);
    TBaseEnServiceEssai service(session.B, NumeroBase);
    TypeFicheConseil fiche;
    const uint32_t conseil = session.Conseils[session.Conseils.size() / 2];
    Retenir(g_Fiche[AEtat.range(0)], Mesurer(AEtat, [&] {
        PreparerFicheConseil(session.B, fiche, conseil);
        benchmark::DoNotOptimize(fiche.NombreRubriques);
    }));
    AEtat.counters["lignes"] = double(fiche.NombreRubriques);
}

// One class of 16 parts, each pair linked with probability 0.8.
class TClasseCliques : public EcoleEssai {
public:
    TClasseCliques(int32_t AParties, int32_t) {
        SetUp();
        std::mt19937 alea(16);
        Classe = UneClasse();
        std::vector<uint32_t> parties;
        for (int32_t i = 0; i < AParties; ++i) parties.push_back(Partie(Classe));
        Voisins.assign(size_t(AParties), 0);
        for (int32_t i = 0; i < AParties; ++i)
            for (int32_t j = i + 1; j < AParties; ++j)
                if (alea() % 10 < 8) {
                    // The relation table holds a link in both directions.
                    LierParties(parties[size_t(i)], parties[size_t(j)]);
                    LierParties(parties[size_t(j)], parties[size_t(i)]);
                    Voisins[size_t(i)] |= 1u << j;
                    Voisins[size_t(j)] |= 1u << i;
                }
    }
    ~TClasseCliques() override { TearDown(); }
    void TestBody() override {}
    using EcoleEssai::B;
    uint32_t Classe = 0;
    std::vector<uint32_t> Voisins;
};

void BM_Cliques(benchmark::State& AEtat) {
    TClasseCliques& classe = EcoleEnCache<TClasseCliques>(16, 0);
    TBaseEnServiceEssai service(classe.B, NumeroBase);
    Retenir(g_Cliques, Mesurer(AEtat, [&] {
        TClique::CalculerCliques(classe.Classe);
        benchmark::DoNotOptimize(TClique::ListeCliquesDeClasse(classe.Classe).Count());
    }));
    AEtat.counters["cliques"] = double(TClique::ListeCliquesDeClasse(classe.Classe).Count());
}

void BM_CliquesEcrites(benchmark::State& AEtat) {
    TClasseCliques& classe = EcoleEnCache<TClasseCliques>(16, 0);
    TBaseEnServiceEssai service(classe.B, NumeroBase);
    Retenir(g_CliquesEcrites, Mesurer(AEtat, [&] {
        SupprimerCliquesDeClasse(classe.Classe);
        TClique::CalculerCliques(classe.Classe);
        benchmark::DoNotOptimize(TClique::ListeCliquesDeClasse(classe.Classe).Count());
    }));
}

// Maximal cliques by Bron-Kerbosch with a pivot over bit masks.
int32_t BronKerbosch(const std::vector<uint32_t>& AVoisins, uint32_t R, uint32_t P, uint32_t X) {
    if (P == 0 && X == 0) return R != 0;
    const uint32_t pivot = uint32_t(__builtin_ctz(P | X));
    int32_t n = 0;
    for (uint32_t candidats = P & ~AVoisins[pivot]; candidats; candidats &= candidats - 1) {
        const uint32_t v = uint32_t(__builtin_ctz(candidats));
        n += BronKerbosch(AVoisins, R | 1u << v, P & AVoisins[v], X & AVoisins[v]);
        P &= ~(1u << v);
        X |= 1u << v;
    }
    return n;
}

void BM_CliquesModele(benchmark::State& AEtat) {
    TClasseCliques& classe = EcoleEnCache<TClasseCliques>(16, 0);
    const uint32_t toutes = (1u << classe.Voisins.size()) - 1;
    Retenir(g_CliquesModele,
            Mesurer(AEtat, [&] { benchmark::DoNotOptimize(BronKerbosch(classe.Voisins, 0, toutes, 0)); }));
    AEtat.counters["cliques"] = double(BronKerbosch(classe.Voisins, 0, toutes, 0));
}

// The rows above leave their lowest mean cost per course, sheet or enumeration in the maps.
void BM_Ratios(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
    }
    auto ratio = [](const std::map<int64_t, double>& M, int64_t A, int64_t B) {
        return M.count(A) && M.count(B) && M.at(A) > 0 ? M.at(B) / M.at(A) : 0.0;
    };
    AEtat.counters["fractionnement_10000_1000"] = ratio(g_Fractionnement, 1000, 10000);
    AEtat.counters["compactage_10000_1000"] = ratio(g_Compactage, 1000, 10000);
    AEtat.counters["fiche_200_20"] = ratio(g_Fiche, 20, 200);
    AEtat.counters["cliques_modele"] = g_CliquesModele > 0 ? g_Cliques / g_CliquesModele : 0.0;
    AEtat.counters["cliques_ecrites_modele"] = g_CliquesModele > 0 ? g_CliquesEcrites / g_CliquesModele : 0.0;
}

} // namespace

BENCHMARK(BM_Fractionnement)->ArgName("cours")->Arg(1000)->Arg(10000)->Iterations(5)->UseManualTime();
BENCHMARK(BM_Compactage)->ArgName("cours")->Arg(1000)->Arg(10000)->Iterations(5)->UseManualTime();
BENCHMARK(BM_Fiche)->ArgName("conseils")->Arg(20)->Arg(200);
BENCHMARK(BM_Cliques);
BENCHMARK(BM_CliquesEcrites);
BENCHMARK(BM_CliquesModele);
BENCHMARK(BM_Ratios)->Iterations(1);
BENCHMARK(BM_RatiosFractionnement)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatiosCompactage)->Iterations(1)->Unit(benchmark::kMillisecond);
