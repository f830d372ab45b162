// The courses of a resource over some weeks, the question every timetable view asks of the
// course-resource links: NumerosCoursDeLaRessource for every teacher and room of a base of 3,000
// courses and 15,000 links, beside a sorted std::vector of the same links searched with
// equal_range and filtered by the same week and status tests. Goal: the table within 2 times the
// vector.

#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <tuple>

namespace {

constexpr uint32_t kCours = 3'000;
constexpr uint32_t kLiensParCours = 5; // two teachers, two rooms, one class
constexpr uint32_t kProfesseurs = 120;
constexpr uint32_t kSalles = 80;
constexpr uint32_t kClasses = 40;

struct TLienBench {
    TypeGenreRessource Genre;
    uint32_t Ressource;
    uint32_t Cours;
    uint64_t Semaines;
    friend bool operator<(const TLienBench& A, const TLienBench& B) {
        return std::tie(A.Genre, A.Ressource, A.Cours) < std::tie(B.Genre, B.Ressource, B.Cours);
    }
};

struct TBaseLiensBench {
    std::unique_ptr<TBaseXiTlx> Base = BaseInitialiseeEssai();
    std::vector<uint32_t> Professeurs, Salles;
    std::vector<TLienBench> Liens;              // sorted
    std::vector<TypeStatutCours> StatutDuCours; // by course number

    TBaseLiensBench() {
        TBaseXiTlx& b = *Base;
        std::mt19937 alea(37);
        for (uint32_t i = 0; i < kProfesseurs; ++i) {
            TypeProfesseur p;
            b.XiProfesseur()->InitialiserArticle(&p);
            p.Nom = Format(u"Prof %d", i);
            TypeContraintesProfesseur contraintes;
            b.XiContraintesProfesseur()->InitialiserArticle(&contraintes);
            p.NumeroContraintes = b.XiContraintesProfesseur()->CreerArticle(contraintes);
            for (auto [genre, champ] : {std::pair{GAut_Brivel, &TypeProfesseur::NumeroAuthentifiant},
                                        std::pair{GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
                                        std::pair{GAut_Kelvora, &TypeProfesseur::NumeroAuthentifiantKelvora}}) {
                TypeAuthentifiant login = b.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_PersonnelProfs, genre);
                login.Login.DeChaine(Format(u"p%d-%d", i, int(genre)));
                p.*champ = b.XiAuthentifiant()->CreerArticle(login);
            }
            Professeurs.push_back(b.XiProfesseur()->CreerArticle(p));
        }
        for (uint32_t i = 0; i < kSalles; ++i) {
            TypeSalle s;
            b.XiSalle()->InitialiserArticle(&s);
            s.Nom = Format(u"Salle %d", i);
            Salles.push_back(b.XiSalle()->CreerArticle(s));
        }
        std::vector<uint32_t> classes;
        for (uint32_t i = 0; i < kClasses; ++i) {
            TypeClasse c;
            b.XiClasse()->InitialiserArticle(&c);
            c.Nom = Format(u"Classe %d", i);
            TypeContraintesClasse contraintes;
            b.XiContraintesClasse()->InitialiserArticle(&contraintes);
            c.NumeroContraintes = b.XiContraintesClasse()->CreerArticle(contraintes);
            classes.push_back(b.XiClasse()->CreerArticle(c));
        }
        for (uint32_t i = 0; i < kCours; ++i) {
            TypeCours c;
            b.XiCours()->InitialiserArticle(&c);
            c.StatutCours = alea() % 10 == 0 ? EnseignementAnnule : EnseignementNormal;
            c.DomaineCours.AjouterIntervalle(1, 52);
            const uint32_t cours = b.XiCours()->CreerArticle(c);
            if (StatutDuCours.size() <= cours) StatutDuCours.resize(cours + 1);
            StatutDuCours[cours] = c.StatutCours;
            // Each link over a random run of weeks.
            auto lier = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
                TypeRelationCoursRessource r;
                b.XiRelationCoursRessource()->InitialiserArticle(&r);
                r.NumeroCours = cours;
                r.GenreRessource = AGenre;
                r.NumeroRessource = ARessource;
                const uint32_t debut = 1 + alea() % 52;
                r.DomaineRelation = TypeDomaine();
                r.DomaineRelation.AjouterIntervalle(debut, std::min<uint32_t>(52, debut + alea() % 20));
                if (b.XiRelationCoursRessource()->ChercherRelation(cours, AGenre, ARessource) != 0) return false;
                b.XiRelationCoursRessource()->CreerArticle(r);
                Liens.push_back({AGenre, ARessource, cours, r.DomaineRelation.Bits()});
                return true;
            };
            uint32_t faits = 0;
            while (faits < 2) faits += lier(Professeur, Professeurs[alea() % kProfesseurs]);
            while (faits < 4) faits += lier(Salle, Salles[alea() % kSalles]);
            lier(Classe, classes[alea() % kClasses]);
        }
        std::sort(Liens.begin(), Liens.end());
    }
};

TBaseLiensBench& BaseLiens() {
    static TBaseLiensBench base;
    return base;
}

TypeDomaine SemainesBench() {
    TypeDomaine d;
    d.AjouterIntervalle(10, 20);
    return d;
}

void ParTable(benchmark::State& AEtat) {
    TBaseLiensBench& base = BaseLiens();
    TXiRelationCoursRessource& liens = *base.Base->XiRelationCoursRessource();
    const TypeDomaine semaines = SemainesBench();
    TypeEnsembleStatut statuts;
    statuts.Include(EnseignementNormal);
    for (auto _ : AEtat) {
        size_t total = 0;
        for (uint32_t p : base.Professeurs)
            total += size_t(liens.NumerosCoursDeLaRessource(Professeur, p, statuts, semaines, {}, false).Count());
        for (uint32_t s : base.Salles)
            total += size_t(liens.NumerosCoursDeLaRessource(Salle, s, statuts, semaines, {}, false).Count());
        benchmark::DoNotOptimize(total);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * (kProfesseurs + kSalles));
}
BENCHMARK(ParTable)->Unit(benchmark::kMicrosecond);

void ParVecteurTrie(benchmark::State& AEtat) {
    TBaseLiensBench& base = BaseLiens();
    const uint64_t semaines = SemainesBench().Semaines();
    auto coursDe = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
        std::vector<uint32_t> cours;
        const TLienBench cle{AGenre, ARessource, 0, 0};
        const auto [debut, fin] =
            std::equal_range(base.Liens.begin(), base.Liens.end(), cle, [](const TLienBench& A, const TLienBench& B) {
                return std::tie(A.Genre, A.Ressource) < std::tie(B.Genre, B.Ressource);
            });
        for (auto l = debut; l != fin; ++l)
            if ((l->Semaines & semaines) != 0 && base.StatutDuCours[l->Cours] == EnseignementNormal)
                cours.push_back(l->Cours);
        cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
        return cours;
    };
    for (auto _ : AEtat) {
        size_t total = 0;
        for (uint32_t p : base.Professeurs) total += coursDe(Professeur, p).size();
        for (uint32_t s : base.Salles) total += coursDe(Salle, s).size();
        benchmark::DoNotOptimize(total);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * (kProfesseurs + kSalles));
}
BENCHMARK(ParVecteurTrie)->Unit(benchmark::kMicrosecond);

} // namespace
