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
// Rows (the time is that of the placements alone). A school too small to give PlacementsMin
// placements in one pass is made and placed again, from the same seed, until it has: the medians
// run over every placement of every pass.
// - Placement/<courses>: median_us, the median cost of one placement (evaluation and writing;
//   median_evaluation_us and median_pose_us apart); places, refus (PoserCours refused: with the
//   stand-in services, a course of one fortnight whose split into its fortnight's weeks is refused
//   as not implemented) and sans_place (the evaluation found no open place);
//   octets_par_cours, what the caches and per-base tables hold at the end of the pass, per course
//   of the school (glibc's count of bytes in use, before the caches were built and after the pass),
//   split into octets_caches_par_cours (what the caches made before the first placement) and
//   octets_passe_par_cours (what the pass added), all three of the first pass; empreinte, a digest
//   of what each evaluation answered and whether the placement was refused (equal from one build
//   to the next as long as the engine's results are);
// - Modele/<courses>: the same courses in the same order placed by a greedy model on plain bitsets
//   per resource and week at their first start place free for all their resources and all their
//   potential weeks;
// - Ratios: flat, the median at 10,000 over the median at 100 (goal 1.5x); modele_<n>, the engine's
//   median over the model's at n courses (reported; goal 200x, the engine values every place);
//   octets_par_cours at 1,000 and 10,000 (goal 2 KiB) and their growth (goal 1.2x). With
//   --benchmark_repetitions each figure is the median of its row's repetitions, so that one
//   repetition slowed by the machine's load does not decide a ratio.
// - RatiosPlacement: three passes at 10,000 courses and three of passes at 100 courses (until
//   PlacementsMin placements) in every round, taken in turn, each side's lowest kept
//   (bench/RatiosBanc.h):
//   plat_10000_sur_100, the median of the rounds' ratios of the placements' processor time per
//   placement (the time another process holds the core left out), with their spread (goal 1.5x).
// - Services/<courses>: the same placements on the school's real course services (its list holds
//   the placement service, the direct course service, the low-level course path and the marks of
//   changed resources; the course
//   writes' label step is a stand-in, no label service being served), with the engine's forwarder
//   to them: each course placed through IServicePlacementCoursDirect.Placer in process, and, on a
//   fresh school from the same seed, with PoserCours in a transaction of its own. Per side:
//   median_us of the placements alone, places, refus (the course left off the grid), exceptions;
//   refus_fractionnement, the splits the direct course service refused. service_sur_poser, the
//   median of the rounds' ratios of the two medians (goal 1.3x).
//
//     build-release/bench/tlx_bench_placement

#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/SetupBaseXi.h"
#include "bench/EcoleEchelleBanc.h"
#include "bench/RatiosBanc.h"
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
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/ServiceCoursLocal.h"
#include "services/courses/ServicePlacementCoursDirect.h"
#include "services/courses/ServicesSuiviRessources.h"
#include "transport/invocation/ListeProxiesServices.h"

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
constexpr size_t PlacementsMin = 400;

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

// The figures of each repetition of a row.
struct TypeMesures {
    std::vector<double> MedianesUs;
    std::vector<double> OctetsParCours;
};
std::map<int64_t, TypeMesures> g_Moteur, g_Modele;

// FNV-1a over 64-bit words.
struct TEmpreinte {
    uint64_t Valeur = 1469598103934665603ull;
    void Ajouter(uint64_t AMot) {
        for (int i = 0; i < 8; ++i, AMot >>= 8) Valeur = (Valeur ^ (AMot & 0xFF)) * 1099511628211ull;
    }
    // Exact in a counter (a double).
    double EnCompteur() const { return double(uint32_t(Valeur ^ (Valeur >> 32))); }
};

// One pass of the engine over a fresh school of the size: the durations of its placements
// appended; the other figures are those of this pass.
struct TypePasseMoteur {
    std::vector<double> Durees, Evaluations, Poses;
    double Processeur = 0; // the placements' processor time, seconds
    THorloge::duration Total{};
    size_t APlacer = 0, Cours = 0;
    uint32_t Places = 0, SansPlace = 0, Refus = 0;
    size_t Avant = 0, AvantPasse = 0, Apres = 0;
    TEmpreinte Empreinte;
};

// One placement: evaluation, then the course put at its best place in a transaction of its own.
// Not inlined, so that a profiler can count the placements alone (valgrind --toggle-collect).
[[gnu::noinline]] void PlacerUnCours(TBaseXiBrv* ABase, uint32_t ACours, TypePasseMoteur& APasse) {
    const auto debut = THorloge::now();
    const TypeDomaine semaines =
        ABase->XiCours()->GetArticle(ACours, 2)->Contenu().DomainePotentiel * CMasqueDomaine;
    TypeEvaluationUrgence e;
    EvaluerUrgenceCoursParDefaut(ACours, semaines, e);
    const auto evalue = THorloge::now();
    bool refuse = false;
    if (e.MeilleurePlace < PlacesSemaine) {
        ComPtr<ITransactionBase> t;
        ABase->DebuterTransaction(false, t);
        TypeResultatPlacement r;
        PoserCours(ABase, ACours, Pose, r, PlacesSemaine, cPoseSansDeplacerVerrouilles, CDomaineVide, 0,
                   semaines, e.MeilleureSemaine, e.MeilleurePlace, false);
        t->Valider();
        refuse = r.EstUnRefus();
        (refuse ? APasse.Refus : APasse.Places) += 1;
    } else {
        ++APasse.SansPlace;
    }
    const auto fin = THorloge::now();
    APasse.Total += fin - debut;
    APasse.Durees.push_back(Microsecondes(fin - debut));
    APasse.Evaluations.push_back(Microsecondes(evalue - debut));
    if (e.MeilleurePlace < PlacesSemaine) APasse.Poses.push_back(Microsecondes(fin - evalue));
    for (uint64_t mot : {uint64_t(ACours), uint64_t(e.MeilleurePlace), uint64_t(e.MeilleureSemaine),
                         e.DomaineRetenu.Bits(), uint64_t(uint32_t(e.NombrePlacesPossibles)),
                         uint64_t(uint32_t(e.NonUrgence)), uint64_t(e.PlaceAmeliorable), uint64_t(refuse)})
        APasse.Empreinte.Ajouter(mot);
}

void PasserMoteur(int32_t ATaille, TypePasseMoteur& APasse) {
    TEcolePlacement ecole(ATaille);
    TBaseXiBrv* base = ecole.B;
    TBaseEnServiceEssai service(base, NumeroBase);
    TTransactionBanc transactions(base);
    TServicesPlacementEssai services;
    CreerCompteursVerrouillagesEssai(base);
    APasse.Avant = OctetsEnUsage();
    TBrvCachesCalcul* caches = TBrvCachesCalcul::Creer(base);
    caches->CreerObjetsCalcul();
    CalculerParametresEvaluation(*base);
    caches->InvaliderCaches(false);
    APasse.AvantPasse = OctetsEnUsage();
    APasse.APlacer = ecole.APlacer.size();
    APasse.Cours = ecole.Ecole.Cours.size();
    APasse.Durees.reserve(APasse.Durees.size() + ecole.APlacer.size());
    // The placements' processor time read once for the pass: reading that clock costs microseconds.
    const double processeur = TempsProcesseur();
    for (uint32_t c : ecole.APlacer) PlacerUnCours(base, c, APasse);
    APasse.Processeur = TempsProcesseur() - processeur;
    APasse.Apres = OctetsEnUsage();
    caches->LibererObjetsCalcul();
}

void BM_Placement(benchmark::State& AEtat) {
    const int32_t taille = int32_t(AEtat.range(0));
    for (auto _ : AEtat) {
        // The first pass gives the bytes and the counts; every pass gives durations.
        TypePasseMoteur premiere, suivantes;
        PasserMoteur(taille, premiere);
        std::vector<double> durees = premiere.Durees, evaluations = premiere.Evaluations, poses = premiere.Poses;
        THorloge::duration total = premiere.Total;
        while (premiere.APlacer > 0 && durees.size() < PlacementsMin) {
            suivantes = TypePasseMoteur();
            PasserMoteur(taille, suivantes);
            durees.insert(durees.end(), suivantes.Durees.begin(), suivantes.Durees.end());
            evaluations.insert(evaluations.end(), suivantes.Evaluations.begin(), suivantes.Evaluations.end());
            poses.insert(poses.end(), suivantes.Poses.begin(), suivantes.Poses.end());
            total += suivantes.Total;
        }
        AEtat.SetIterationTime(std::chrono::duration<double>(total).count());

        const double cours = double(premiere.Cours);
        const double mediane = Mediane(durees);
        const double octets =
            double(premiere.Apres > premiere.Avant ? premiere.Apres - premiere.Avant : 0) / cours;
        g_Moteur[taille].MedianesUs.push_back(mediane);
        g_Moteur[taille].OctetsParCours.push_back(octets);
        AEtat.counters["median_us"] = mediane;
        AEtat.counters["octets_par_cours"] = octets;
        AEtat.counters["octets_caches_par_cours"] =
            double(premiere.AvantPasse > premiere.Avant ? premiere.AvantPasse - premiere.Avant : 0) / cours;
        AEtat.counters["octets_passe_par_cours"] = (double(premiere.Apres) - double(premiere.AvantPasse)) / cours;
        AEtat.counters["a_placer"] = double(premiere.APlacer);
        AEtat.counters["places"] = double(premiere.Places);
        AEtat.counters["sans_place"] = double(premiere.SansPlace);
        AEtat.counters["refus"] = double(premiere.Refus);
        AEtat.counters["passes"] = double(durees.size() / std::max<size_t>(premiere.APlacer, 1));
        AEtat.counters["median_evaluation_us"] = Mediane(evaluations);
        AEtat.counters["median_pose_us"] = Mediane(poses);
        AEtat.counters["empreinte"] = premiere.Empreinte.EnCompteur();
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
        auto masque = [](uint32_t APlace, uint32_t ADuree) {
            std::array<uint64_t, 2> m{};
            for (uint32_t p = APlace; p < APlace + ADuree; ++p) m[p / 64] |= uint64_t(1) << (p % 64);
            return m;
        };
        std::vector<double> durees;
        uint32_t places = 0;
        THorloge::duration total{};
        // Per resource and week, the taken places of the week (96 bits).
        std::vector<std::array<std::array<uint64_t, 2>, 53>> occupe(nombreRessources);
        // As many passes as the engine's row makes, each on emptied rows.
        for (size_t passe = 0; passe == 0 || (!cours.empty() && durees.size() < PlacementsMin); ++passe) {
        std::fill(occupe.begin(), occupe.end(), std::array<std::array<uint64_t, 2>, 53>{});
        places = 0;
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
        }
        AEtat.SetIterationTime(std::chrono::duration<double>(total).count());
        const double mediane = Mediane(durees);
        g_Modele[taille].MedianesUs.push_back(mediane);
        AEtat.counters["median_us"] = mediane;
        AEtat.counters["places"] = double(places);
    }
}

// The figures of the rows above, as ratios.
void BM_Ratios(benchmark::State& AEtat) {
    for (auto _ : AEtat) benchmark::DoNotOptimize(g_Moteur.size());
    auto ratio = [](double A, double B) { return B > 0 ? A / B : 0.0; };
    auto moteur = [](int64_t n) { return Mediane(g_Moteur[n].MedianesUs); };
    auto octets = [](int64_t n) { return Mediane(g_Moteur[n].OctetsParCours); };
    AEtat.counters["plat_10000_sur_100"] = ratio(moteur(10000), moteur(100));
    for (int64_t n : {100, 1000, 10000})
        AEtat.counters["modele_" + std::to_string(n)] = ratio(moteur(n), Mediane(g_Modele[n].MedianesUs));
    AEtat.counters["octets_par_cours_1000"] = octets(1000);
    AEtat.counters["octets_par_cours_10000"] = octets(10000);
    AEtat.counters["croissance_octets"] = ratio(octets(10000), octets(1000));
}

// The median placement at 10,000 courses over that at 100, both measured in every round.
void BM_RatiosPlacement(benchmark::State& AEtat) {
    // The placements' processor time per placement, over a pass (over passes at 100).
    auto grand = [] {
        TypePasseMoteur passe;
        PasserMoteur(10000, passe);
        return passe.Processeur / double(std::max<size_t>(passe.Durees.size(), 1));
    };
    auto petit = [] {
        double processeur = 0;
        size_t placements = 0;
        while (placements < PlacementsMin) {
            TypePasseMoteur passe;
            PasserMoteur(100, passe);
            if (passe.APlacer == 0) break;
            processeur += passe.Processeur;
            placements += passe.Durees.size();
        }
        return processeur / double(std::max<size_t>(placements, 1));
    };
    TRatiosAlternes ratios;
    for (auto _ : AEtat)
        for (int tour = 0; tour < ToursBanc(7); ++tour) {
            // Each side's lowest of three measures taken in turn: the memory another process
            // streams through slows the large school more than the small one, and a measure
            // is never shorter than the side's own cost.
            const auto [g, p] = MinimumsAlternes(3, grand, petit);
            ratios.Ajouter(g, p);
        }
    ratios.Publier(AEtat, "plat_10000_sur_100", 1.5);
}

// ---------------------------------------------------------------------------------------------
// The real services

// The direct course service as built, counting the splits it refuses.
class TCoursDirectBanc : public TServiceCoursDirect {
public:
    using TServiceCoursDirect::TServiceCoursDirect;
    void DeclarerProxies() override {
        TServiceCoursDirect::DeclarerProxies();
        ComPtr<IInterface> present;
        GetListeProxiesServices()->GetService(IServiceCoursDirect::IID, present);
        if (!present) EnregistrerServiceLocal(IServiceCoursDirect::IID);
    }
    TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine, uint32_t& ANumeroCree) override {
        const TypeRefus refus = TServiceCoursDirect::Fractionner(ACours, ADomaine, ANumeroCree);
        if (!refus.Empty()) ++RefusFractionnement;
        return refus;
    }

    uint32_t RefusFractionnement = 0;
};

// The label step of the course writes: no label service is served, and the schools have none.
class TEtiquettesBanc : public TObjetInterfacable, public virtual IConcentrateurAppels {
public:
    TEtiquettesBanc()
        : TObjetInterfacable(false), Souche(IServiceRelationCoursEtiquette::Declaration().CreerSouche(this)) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IConcentrateurAppels>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Invoquer(int32_t, TCadreAppel) override {}
    std::unique_ptr<TSoucheService> Souche;
};

// The school's list of services, the base's while it lives.
class TServicesCoursBanc {
public:
    explicit TServicesCoursBanc(TBaseXiBrv* ABase) : FBase(ABase) {
        ABase->SetListeServices(Liste.get());
        TServiceInvocable::Creer<TServiceCoursLocal>(Liste.get(), ABase);
        TServiceInvocable::Creer<TServiceModificationRessource>(Liste.get(), ABase);
        Placement = TServiceInvocable::Creer<TServicePlacementCoursDirect>(Liste.get(), ABase);
        CoursDirect = TServiceInvocable::Creer<TCoursDirectBanc>(Liste.get(), ABase);
        ComPtr<IProxyServiceInvocable> proxy(new TProxyServiceLocal(IServiceRelationCoursEtiquette::IID));
        proxy->SetService(static_cast<IInterface*>(Etiquettes.Souche.get()));
        Liste->AjouterProxy(proxy.get());
    }
    ~TServicesCoursBanc() { FBase->SetListeServices(nullptr); }
    TServicesCoursBanc(const TServicesCoursBanc&) = delete;
    TServicesCoursBanc& operator=(const TServicesCoursBanc&) = delete;

    TEtiquettesBanc Etiquettes;
    ComPtr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables};
    TServicePlacementCoursDirect* Placement = nullptr;
    TCoursDirectBanc* CoursDirect = nullptr;

private:
    TBaseXiBrv* FBase;
};

struct TypePasseServices {
    std::vector<double> Durees;
    uint32_t Places = 0, Refus = 0, Exceptions = 0, RefusFractionnement = 0;
    double Mediane() const { return ::Mediane(Durees); }
};

// One pass over a fresh school: each course evaluated (untimed), then placed at its best place
// through the placement service or with PoserCours.
void PasserServices(int32_t ATaille, bool AParService, TypePasseServices& APasse) {
    TEcolePlacement ecole(ATaille);
    TBaseXiBrv* base = ecole.B;
    TBaseEnServiceEssai service(base, NumeroBase);
    TTransactionBanc transactions(base);
    TServicesCoursBanc services(base);
    CreerCompteursVerrouillagesEssai(base);
    TBrvCachesCalcul* caches = TBrvCachesCalcul::Creer(base);
    caches->CreerObjetsCalcul();
    CalculerParametresEvaluation(*base);
    caches->InvaliderCaches(false);
    TCardinalDynArray cousins;
    for (uint32_t c : ecole.APlacer) {
        const TypeDomaine semaines = base->XiCours()->GetArticle(c, 2)->Contenu().DomainePotentiel * CMasqueDomaine;
        TypeEvaluationUrgence e;
        EvaluerUrgenceCoursParDefaut(c, semaines, e);
        if (e.MeilleurePlace >= PlacesSemaine) continue;
        const auto debut = THorloge::now();
        try {
            if (AParService) {
                services.Placement->Placer(c, e.MeilleurePlace, e.MeilleureSemaine, 0, semaines, CDomaineVide, {},
                                           cousins);
            } else {
                ComPtr<ITransactionBase> t;
                base->DebuterTransaction(false, t);
                TypeResultatPlacement r;
                PoserCours(base, c, Pose, r, PlacesSemaine, cPoseSansDeplacerVerrouilles, CDomaineVide, 0, semaines,
                           e.MeilleureSemaine, e.MeilleurePlace, false);
                t->Valider();
            }
        } catch (const Exception&) {
            ++APasse.Exceptions;
        }
        APasse.Durees.push_back(Microsecondes(THorloge::now() - debut));
        const TypeEtatCours etat = base->XiCours()->GetArticle(c, 2)->Contenu().Etat;
        (etat == Pose || etat == Impose ? APasse.Places : APasse.Refus) += 1;
    }
    APasse.RefusFractionnement = services.CoursDirect->RefusFractionnement;
    caches->LibererObjetsCalcul();
}

void BM_Services(benchmark::State& AEtat) {
    const int32_t taille = int32_t(AEtat.range(0));
    TypePasseServices parService, poser;
    TRatiosAlternes ratios;
    for (auto _ : AEtat)
        for (int tour = 0; tour < ToursBanc(5); ++tour) {
            const auto [a, b] = MinimumsAlternes(
                1,
                [&] {
                    parService = TypePasseServices();
                    PasserServices(taille, true, parService);
                    return parService.Mediane();
                },
                [&] {
                    poser = TypePasseServices();
                    PasserServices(taille, false, poser);
                    return poser.Mediane();
                });
            ratios.Ajouter(a, b);
        }
    for (const auto& [nom, passe] : {std::pair{"placer", &parService}, std::pair{"poser", &poser}}) {
        const std::string n = nom;
        AEtat.counters[n + "_median_us"] = passe->Mediane();
        AEtat.counters[n + "_places"] = passe->Places;
        AEtat.counters[n + "_refus"] = passe->Refus;
        AEtat.counters[n + "_exceptions"] = passe->Exceptions;
        AEtat.counters[n + "_refus_fractionnement"] = passe->RefusFractionnement;
    }
    ratios.Publier(AEtat, "service_sur_poser", 1.3);
}

BENCHMARK(BM_Placement)->ArgName("cours")->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modele)->ArgName("cours")->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratios)->Iterations(1);
BENCHMARK(BM_RatiosPlacement)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Services)->ArgName("cours")->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
