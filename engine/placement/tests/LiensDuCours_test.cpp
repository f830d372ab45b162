// The walk of a course's links from the rank kept per course, and the link table's lookups by
// course, give what a search of the course-resource index gives, for every key length, through
// changes of the link table and the rollback of a change.

#include "engine/tests/EcoleEssai.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

class LiensDuCours : public EcoleEssai {
protected:
    // The numbers a walk visits while its course is the key's.
    static std::vector<uint32_t> Visites(TParcoursIndex<TypeRelationCoursRessource> p, uint32_t ACours,
                                         int32_t& ARang) {
        std::vector<uint32_t> v;
        ARang = p.Rang();
        while (p.Suivant() && p.Article().NumeroCours == ACours) v.push_back(p.Numero());
        return v;
    }
    // Every key over the courses (and numbers around them), genres and resources, each length.
    void ComparerTout(const std::vector<uint32_t>& ACours, const std::vector<uint32_t>& ARessources) {
        TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
        std::vector<uint32_t> numeros = ACours;
        numeros.push_back(0);
        numeros.push_back(ACours.back() + 1);
        numeros.push_back(1000000);
        for (uint32_t c : numeros)
            for (TypeGenreRessource g : {Professeur, Groupe, Classe, PartieDivision, Salle})
                for (uint32_t r : ARessources)
                    for (int32_t n = 1; n <= 3; ++n) {
                        TypeRelationCoursRessource cle{};
                        cle.NumeroCours = c;
                        cle.GenreRessource = g;
                        cle.NumeroRessource = r;
                        int32_t rangRecherche = 0, rangGarde = 0;
                        const auto attendu = Visites(liens->IndexCoursRessource->ParcoursDepuisCle(cle, n), c,
                                                     rangRecherche);
                        const auto obtenu = Visites(liens->ParcoursLiensDuCours(cle, n), c, rangGarde);
                        ASSERT_EQ(obtenu, attendu) << "course " << c << " genre " << int(g) << " resource " << r
                                                   << " fields " << n;
                        ASSERT_EQ(rangGarde, rangRecherche);
                        // The table's lookups by course give what the index gives.
                        const std::vector<uint32_t> egaux = liens->IndexCoursRessource->NumerosCorrespondants(cle, n);
                        const std::vector<uint32_t> parTable =
                            n == 1   ? liens->NumerosRelationsDuCours(c)
                            : n == 2 ? liens->NumerosRelationsDuCoursParGenre(c, g)
                                     : liens->NumerosRelationsDuCoursEtDeLaRessource(c, g, r);
                        ASSERT_EQ(parTable, egaux) << "course " << c << " genre " << int(g) << " fields " << n;
                        if (n == 3) {
                            ASSERT_EQ(liens->ChercherRelation(c, g, r), egaux.empty() ? 0u : egaux.front());
                        }
                    }
    }
};

TEST_F(LiensDuCours, SameWalkAsTheIndexSearchThroughChangesAndRollback) {
    std::mt19937 alea(59);
    std::vector<uint32_t> cours, ressources{0, 1, 2, 3, 7, 50};
    for (int i = 0; i < 12; ++i) cours.push_back(UnCours());
    for (int i = 0; i < 3; ++i) Prof();
    for (int i = 0; i < 3; ++i) UneClasse();
    for (int i = 0; i < 3; ++i) UneSalle();
    // Several links of a course to one resource, courses without links, every genre.
    auto lier = [&] {
        const uint32_t c = cours[alea() % (cours.size() - 2)];
        const TypeGenreRessource g = TypeGenreRessource(alea() % 5);
        return Lien(c, g, 1 + alea() % 3);
    };
    std::vector<uint32_t> crees;
    for (int i = 0; i < 40; ++i) crees.push_back(lier());
    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    ComparerTout(cours, ressources);

    // A link created, one moved to another course and resource, one removed: the kept ranks follow.
    crees.push_back(lier());
    TypeRelationCoursRessource r;
    liens->LireArticle(crees[3], r);
    r.NumeroCours = cours[10];
    r.NumeroRessource = 2;
    liens->ModifierArticleSansControle(crees[3], r);
    liens->Retirer(crees[7]);
    ComparerTout(cours, ressources);

    // Changes rolled back: the ranks kept inside the transaction are dropped with them.
    liens->OuvrirTransaction();
    for (int i = 0; i < 6; ++i) lier();
    liens->Retirer(crees[0]);
    ComparerTout(cours, ressources);
    liens->AnnulerTransaction();
    ComparerTout(cours, ressources);

    // A course made after the ranks were kept.
    cours.push_back(UnCours());
    Lien(cours.back(), Salle, 1);
    Lien(cours.back(), Professeur, 2);
    ComparerTout(cours, ressources);
}

// Counting one course's links also counts the courses that follow it in the index, a bounded
// stride at a time: asked for in any order, across long runs of courses without links and
// around a change, every course's walk is still the search's.
TEST_F(LiensDuCours, CoursesAskedInAnyOrderAcrossLongRunsWithoutLinks) {
    std::mt19937 alea(5959);
    std::vector<uint32_t> cours;
    for (int i = 0; i < 900; ++i) cours.push_back(UnCours());
    for (int i = 0; i < 3; ++i) Prof();
    for (int i = 0; i < 3; ++i) UneSalle();
    // Linked: a dense run (past one stride of links), a run of single links, then after 400
    // courses without any, a last few; the first and last courses have none.
    for (size_t i = 1; i < 200; ++i)
        for (uint32_t k = 0, n = 1 + alea() % 3; k < n; ++k)
            Lien(cours[i], k % 2 ? Salle : Professeur, 1 + alea() % 3);
    for (size_t i = 200; i < 450; i += 2) Lien(cours[i], Salle, 1);
    for (size_t i = 850; i < 899; i += 3) Lien(cours[i], Professeur, 2);
    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    std::vector<uint32_t> numeros = cours;
    numeros.push_back(cours.back() + 1);
    auto comparer = [&](std::vector<uint32_t> AOrdre) {
        for (uint32_t c : AOrdre) {
            TypeRelationCoursRessource cle{};
            cle.NumeroCours = c;
            int32_t rangRecherche = 0, rangGarde = 0;
            const auto attendu =
                Visites(liens->IndexCoursRessource->ParcoursDepuisCle(cle, 1), c, rangRecherche);
            const auto obtenu = Visites(liens->ParcoursLiensDuCours(cle, 1), c, rangGarde);
            ASSERT_EQ(obtenu, attendu) << "course " << c;
            ASSERT_EQ(rangGarde, rangRecherche) << "course " << c;
        }
    };
    std::vector<uint32_t> melanges = numeros;
    std::shuffle(melanges.begin(), melanges.end(), alea);
    comparer(melanges);
    std::vector<uint32_t> descendants(numeros.rbegin(), numeros.rend());
    comparer(descendants);

    // A link in the middle of the run without links moves every rank after it.
    Lien(cours[600], Salle, 2);
    std::shuffle(melanges.begin(), melanges.end(), alea);
    comparer(melanges);
    comparer(numeros);
}

} // namespace
