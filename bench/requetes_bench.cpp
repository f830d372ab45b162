// Three read-side questions of a base of 2,000 courses and 10,000 links, each beside its
// reference measured in the same run:
//   - the courses of every teacher over the year (TRequetesCoursDeRessource::CoursDeLaRessource)
//     against a plain scan of every link: goal at most 0.1 times the scan;
//   - the pupils of every class at a date (TRequetesEleve::ElevesDeLaClasseALaDate) against a
//     std::multimap from class to dated links: goal within 2 times the map;
//   - the lunch totals after one course moved (TRequetesCacheOccupation::CalculerRemplissage,
//     recomputing the changed day and weeks) against a full computation: goal at most 0.3 times.

#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/rtl/Format.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <benchmark/benchmark.h>
#include <map>
#include <random>

namespace {

constexpr uint32_t kCours = 2'000;
constexpr uint32_t kLiensParCours = 5; // two teachers, a room, a class, a class part
constexpr uint32_t kProfesseurs = 100;
constexpr uint32_t kClasses = 40;
constexpr uint32_t kEleves = 1'000;

struct TLienEleveBench {
    uint32_t Eleve;
    double Debut, Fin;
};

struct TBaseRequetesBench {
    std::unique_ptr<TBaseXiTlx> Base = BaseInitialiseeEssai();
    std::vector<uint32_t> Classes, Cours;
    std::multimap<uint32_t, TLienEleveBench> ElevesParClasse;
    double Debut = 0;

    template <class TTable, class T>
    static uint32_t Inserer(TTable* ATable, T ARecord) {
        ARecord.Ident = ATable->ProchainIdent();
        return ATable->CreerArticleSansControle(ARecord);
    }

    TBaseRequetesBench() {
        TBaseXiTlx& b = *Base;
        std::mt19937 alea(45);
        TParametresGrille* g = b.ParametresGrille();
        g->ChargerPremierJourSemaine(2);
        g->ChargerDecoupage(10, 1);
        g->ChargerJoursOuvres({true, true, true, true, true, false, false});
        TypeDemiPension dp;
        dp.FDebutDemiPension = 4;
        dp.FFinDemiPension = 7;
        for (uint32_t k = 0; k < 3; ++k) {
            dp.FServices[k].FDebutService = 4 + k;
            dp.FServices[k].FFinService = 5 + k;
            dp.FServices[k].FServiceActif = true;
        }
        g->ChargerDemiPension(dp);
        Debut = EncodeDate(2025, 9, 1);
        b.ParametresAnnee()->SetPremiereEtDerniereDate(true, Debut + 305, Debut);
        std::vector<uint32_t> parties;
        for (uint32_t i = 0; i < kClasses; ++i) {
            TypeClasse c;
            b.XiClasse()->InitialiserArticle(&c);
            c.Nom = Format(u"Classe %d", i);
            Classes.push_back(Inserer(b.XiClasse(), c));
            TypePartieDeClasse p{};
            p.Nom = Format(u"Groupe %d", i);
            p.NumeroClasse = Classes.back();
            parties.push_back(Inserer(b.XiPartieDeClasse(), p));
        }
        for (uint32_t i = 0; i < kCours; ++i) {
            TypeCours c;
            b.XiCours()->InitialiserArticle(&c);
            c.Etat = Pose;
            c.Place = (alea() % 5) * 10 + alea() % 9;
            c.Duree = 1 + alea() % 2;
            c.DomaineCours = c.DomainePotentiel = CDomainePlein;
            const uint32_t cours = Inserer(b.XiCours(), c);
            Cours.push_back(cours);
            const auto lier = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
                TypeRelationCoursRessource r;
                b.XiRelationCoursRessource()->InitialiserArticle(&r);
                r.NumeroCours = cours;
                r.GenreRessource = AGenre;
                r.NumeroRessource = ARessource;
                const uint32_t debut = 1 + alea() % 40;
                r.DomaineRelation = TypeDomaine();
                r.DomaineRelation.AjouterIntervalle(debut, debut + alea() % 12);
                Inserer(b.XiRelationCoursRessource(), r);
            };
            lier(Professeur, 1000 + alea() % kProfesseurs);
            lier(Professeur, 1000 + alea() % kProfesseurs);
            lier(Salle, 5000 + alea() % 60);
            const uint32_t k = alea() % kClasses;
            lier(Classe, Classes[k]);
            lier(PartieDivision, parties[k]);
        }
        // Each pupil in one class, some moving to another during the year.
        for (uint32_t e = 1; e <= kEleves; ++e) {
            const auto lier = [&](uint32_t AClasse, double ADe, double AA) {
                TypeRelationRessourceEleve l{};
                l.GenreRessource = Classe;
                l.NumeroRessource = AClasse;
                l.NumeroEleve = e;
                l.DateDebut = ADe;
                l.DateFin = AA;
                Inserer(b.XiRelationRessourceEleve(), l);
                ElevesParClasse.insert({AClasse, {e, ADe, AA}});
            };
            const uint32_t k = Classes[alea() % kClasses];
            if (alea() % 5 == 0) {
                const double change = Debut + 30 + alea() % 200;
                lier(k, Debut, change);
                lier(Classes[alea() % kClasses], change + 1, Debut + 305);
            } else {
                lier(k, Debut, Debut + 305);
            }
        }
        b.RequetesCacheOccupation()->Initialiser(CDomainePlein);
    }
};

TBaseRequetesBench& BaseBench() {
    static TBaseRequetesBench base;
    return base;
}

const TypeEnsembleStatut StatutsNormaux{EnseignementNormal};

// 1. Courses of every teacher over the year.
void CoursDesProfesseurs(benchmark::State& AEtat) {
    TBaseRequetesBench& base = BaseBench();
    TRequetesCoursDeRessource& r = *base.Base->RequetesCoursDeRessource();
    for (auto _ : AEtat) {
        size_t total = 0;
        for (uint32_t p = 1000; p < 1000 + kProfesseurs; ++p) {
            TypeEnsembleCardinal cours;
            r.CoursDeLaRessource(cours, Professeur, p, StatutsNormaux, false, false, false, CDomainePlein);
            total += size_t(cours.Count());
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(CoursDesProfesseurs)->Unit(benchmark::kMicrosecond);

void CoursDesProfesseursParParcours(benchmark::State& AEtat) {
    TBaseRequetesBench& base = BaseBench();
    TXiRelationCoursRessource& liens = *base.Base->XiRelationCoursRessource();
    TXiCours& cours = *base.Base->XiCours();
    for (auto _ : AEtat) {
        size_t total = 0;
        for (uint32_t p = 1000; p < 1000 + kProfesseurs; ++p) {
            TypeEnsembleCardinal trouves;
            for (uint32_t n : liens) {
                const auto* l = static_cast<const TypeRelationCoursRessource*>(liens.RecordDe(n));
                if (l->GenreRessource != Professeur || l->NumeroRessource != p ||
                    l->DomaineRelation.EstVide())
                    continue;
                const TArticle<TypeCours>* c = cours.GetArticle(l->NumeroCours, 0);
                if (c && c->Contenu().StatutCours == EnseignementNormal) trouves.Add(l->NumeroCours);
            }
            total += size_t(trouves.Count());
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(CoursDesProfesseursParParcours)->Unit(benchmark::kMicrosecond);

// 2. Pupils of every class at a date.
void ElevesDesClasses(benchmark::State& AEtat) {
    TBaseRequetesBench& base = BaseBench();
    TRequetesEleve& r = *base.Base->RequetesEleve();
    const double date = base.Debut + 100;
    for (auto _ : AEtat) {
        size_t total = 0;
        for (uint32_t k : base.Classes) total += size_t(r.ElevesDeLaClasseALaDate(k, date).Count());
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ElevesDesClasses)->Unit(benchmark::kMicrosecond);

void ElevesDesClassesParMultimap(benchmark::State& AEtat) {
    TBaseRequetesBench& base = BaseBench();
    const double date = base.Debut + 100;
    for (auto _ : AEtat) {
        size_t total = 0;
        for (uint32_t k : base.Classes) {
            TypeEnsembleCardinal eleves;
            const auto [de, a] = base.ElevesParClasse.equal_range(k);
            for (auto it = de; it != a; ++it)
                if (it->second.Debut <= date && it->second.Fin >= date) eleves.Add(it->second.Eleve);
            total += size_t(eleves.Count());
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ElevesDesClassesParMultimap)->Unit(benchmark::kMicrosecond);

// 3. Lunch totals after one course moved, then back.
void RemplissageApresUnDeplacement(benchmark::State& AEtat) {
    TBaseRequetesBench& base = BaseBench();
    TRequetesCacheOccupation& cache = *base.Base->RequetesCacheOccupation();
    TXiCours& cours = *base.Base->XiCours();
    TypeTableauRemplissage t;
    cache.CalculerRemplissage(CDomainePlein, t);
    const uint32_t k = base.Cours[7];
    uint32_t aller = 0;
    for (auto _ : AEtat) {
        TypeCours c;
        cours.LireArticle(k, c);
        cache.EnleverCours(k, CDomainePlein);
        c.Place = (aller++ % 2) ? 4 : 14;
        cours.ModifierArticleSansControle(k, c);
        cache.AjouterCours(k, CDomainePlein);
        cache.CalculerRemplissage(CDomainePlein, t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(RemplissageApresUnDeplacement)->Unit(benchmark::kMicrosecond);

void RemplissageComplet(benchmark::State& AEtat) {
    TBaseRequetesBench& base = BaseBench();
    TRequetesCacheOccupation& cache = *base.Base->RequetesCacheOccupation();
    TypeTableauRemplissage t;
    for (auto _ : AEtat) {
        cache.InvaliderRemplissage();
        cache.CalculerRemplissage(CDomainePlein, t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(RemplissageComplet)->Unit(benchmark::kMicrosecond);

} // namespace
