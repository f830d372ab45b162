// The merging add and removal of availabilities (kinds replaced, blocking kinds, joins and
// splits), the plain edits that write what they are given, the standard values, and the bulk
// updates of the year's weeks, on one teacher of a base.

#include "declarations/calendar/ServiceDisponibilite.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>

namespace {

using TLigneDisponibiliteEssai = std::tuple<TypeGenreDisponibilite, uint32_t, uint32_t, TypeDomaine>;
using TEtatDisponibiliteEssai = std::vector<TLigneDisponibiliteEssai>;

class Disponibilites : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceDisponibilite>(B.Liste.get(), B.Base());
        GetServiceDeListe(B.Liste.get(), Service);
        Prof = B.NouveauProfesseur(u"Dispo");
    }
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseCoursEssai::Semaines(ADebut, AFin); }
    // The teacher's availabilities, sorted.
    TEtatDisponibiliteEssai Etat(uint32_t AArticle = 0, TypeGenreArticleDispo AGenre = GA_Professeur) const {
        TXiDisponibilite* t = B.Base()->XiDisponibilite();
        TEtatDisponibiliteEssai r;
        for (uint32_t n : t->NumerosDisponibilitesDeLArticle(AArticle ? AArticle : Prof, AGenre)) {
            TypeDisponibilite d;
            t->LireArticle(n, d);
            r.emplace_back(d.GenreDisponibilite, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
        }
        std::sort(r.begin(), r.end(), [](const auto& A, const auto& C) {
            return std::make_tuple(std::get<0>(A), std::get<1>(A), std::get<2>(A), std::get<3>(A).Bits()) <
                   std::make_tuple(std::get<0>(C), std::get<1>(C), std::get<2>(C), std::get<3>(C).Bits());
        });
        return r;
    }
    uint32_t Creer(TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                   uint32_t AArticle = 0, TypeGenreArticleDispo AGenreArticle = GA_Professeur) {
        uint32_t n = 0;
        Service->Creer(AGenreArticle, AArticle ? AArticle : Prof, AGenre, ADebut, AFin, ADomaine, n);
        return n;
    }

    TBaseCoursEssai B;
    ComPtr<IServiceDisponibilite> Service;
    uint32_t Prof = 0;
};

} // namespace

// Each case: the rows there before, one add (or removal), the rows after.
TEST_F(Disponibilites, TheMergingAddAndRemovalKeepOneKindFreeOfOverlaps) {
    struct {
        const char* Nom;
        TEtatDisponibiliteEssai Avant;
        bool Ajout;
        TLigneDisponibiliteEssai Operation;
        TEtatDisponibiliteEssai Apres;
    } cas[] = {
        {"a hard unavailability blocks a soft one on its weeks",
         {{GD_IndisponibiliteDure, 4, 4, S(1, 10)}},
         true,
         {GD_IndisponibiliteSouple, 3, 5, S(1, 52)},
         {{GD_IndisponibiliteSouple, 3, 3, S(1, 52)},
          {GD_IndisponibiliteSouple, 4, 4, S(11, 52)},
          {GD_IndisponibiliteSouple, 5, 5, S(1, 52)},
          {GD_IndisponibiliteDure, 4, 4, S(1, 10)}}},
        {"only a soft unavailability blocks a wish (hard)",
         {{GD_IndisponibiliteDure, 2, 3, S(1, 52)}},
         true,
         {GD_Voeu, 2, 3, S(1, 52)},
         {{GD_Voeu, 2, 3, S(1, 52)}, {GD_IndisponibiliteDure, 2, 3, S(1, 52)}}},
        {"only a soft unavailability blocks a wish (soft)",
         {{GD_IndisponibiliteSouple, 2, 3, S(1, 52)}},
         true,
         {GD_Voeu, 2, 3, S(1, 52)},
         {{GD_IndisponibiliteSouple, 2, 3, S(1, 52)}}},
        {"a hard unavailability replaces wishes and soft ones",
         {{GD_Voeu, 0, 3, S(1, 52)}, {GD_IndisponibiliteSouple, 2, 2, S(1, 20)}},
         true,
         {GD_IndisponibiliteDure, 2, 3, S(1, 52)},
         {{GD_Voeu, 0, 1, S(1, 52)}, {GD_IndisponibiliteDure, 2, 3, S(1, 52)}}},
        {"a first priority replaces the second",
         {{GD_Priorite2, 1, 1, S(1, 52)}},
         true,
         {GD_Priorite1, 1, 1, S(1, 52)},
         {{GD_Priorite1, 1, 1, S(1, 52)}}},
        {"and the reverse",
         {{GD_Priorite1, 1, 1, S(1, 52)}},
         true,
         {GD_Priorite2, 1, 1, S(1, 52)},
         {{GD_Priorite2, 1, 1, S(1, 52)}}},
        {"a priority joined beside a hard unavailability keeps its own weeks under it",
         {{GD_Priorite2, 0, 5, S(1, 4)}, {GD_IndisponibiliteDure, 5, 5, S(1, 3)}},
         true,
         {GD_Priorite2, 6, 9, S(1, 4)},
         {{GD_IndisponibiliteDure, 5, 5, S(1, 3)}, {GD_Priorite2, 0, 9, S(1, 4)}}},
        {"a priority split by another keeps its own weeks under a hard unavailability",
         {{GD_Priorite2, 0, 9, S(1, 4)}, {GD_IndisponibiliteDure, 5, 5, S(1, 3)}},
         true,
         {GD_Priorite2, 3, 8, S(6, 7)},
         {{GD_IndisponibiliteDure, 5, 5, S(1, 3)},
          {GD_Priorite2, 0, 2, S(1, 4)},
          {GD_Priorite2, 3, 8, S(1, 4) + S(6, 7)},
          {GD_Priorite2, 9, 9, S(1, 4)}}},
        {"inside an equal one: nothing changes",
         {{GD_Voeu, 0, 9, S(1, 52)}},
         true,
         {GD_Voeu, 2, 4, S(1, 52)},
         {{GD_Voeu, 0, 9, S(1, 52)}}},
        {"next to an equal one: joined",
         {{GD_Voeu, 0, 4, S(1, 52)}},
         true,
         {GD_Voeu, 5, 9, S(1, 52)},
         {{GD_Voeu, 0, 9, S(1, 52)}}},
        {"overlapping with other weeks: split",
         {{GD_Voeu, 5, 14, S(27, 52)}},
         true,
         {GD_Voeu, 0, 9, S(1, 26)},
         {{GD_Voeu, 0, 4, S(1, 26)}, {GD_Voeu, 5, 9, S(1, 52)}, {GD_Voeu, 10, 14, S(27, 52)}}},
        {"a removal of every week cuts a hole",
         {{GD_Voeu, 0, 5, S(1, 52)}},
         false,
         {GD_Voeu, 2, 3, S(1, 52)},
         {{GD_Voeu, 0, 1, S(1, 52)}, {GD_Voeu, 4, 5, S(1, 52)}}},
        {"a removal of some weeks leaves three",
         {{GD_Voeu, 0, 5, S(1, 52)}},
         false,
         {GD_Voeu, 2, 3, S(1, 10)},
         {{GD_Voeu, 0, 1, S(1, 52)}, {GD_Voeu, 2, 3, S(11, 52)}, {GD_Voeu, 4, 5, S(1, 52)}}},
        {"a removal of weeks it does not hold leaves it whole",
         {{GD_Voeu, 0, 5, S(1, 26)}},
         false,
         {GD_Voeu, 2, 3, S(27, 52)},
         {{GD_Voeu, 0, 5, S(1, 26)}}},
        {"a removal over a larger range takes every piece",
         {{GD_Voeu, 2, 3, S(1, 52)}, {GD_Voeu, 6, 7, S(1, 52)}},
         false,
         {GD_Voeu, 0, 9, S(1, 52)},
         {}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        Service->SupprimerTableau(B.Base()->XiDisponibilite()->NumerosDisponibilitesDeLArticle(Prof, GA_Professeur),
                                  OOT_AnnulerSiErreur);
        for (const auto& [g, d, f, w] : k.Avant) Creer(g, d, f, w);
        const auto& [g, d, f, w] = k.Operation;
        if (k.Ajout)
            Service->AjouterArticleNumero(GA_Professeur, Prof, g, d, f, w);
        else
            Service->EnleverArticleNumero(GA_Professeur, Prof, g, d, f, w);
        EXPECT_EQ(Etat(), k.Apres);
    }
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Random adds and removals on one teacher against what each must do on every place and week:
// the kinds it replaces lose the weeks, the kind gains those its blocking kind does not hold
// there, keeping its own; and no two availabilities of a kind share a place.
TEST_F(Disponibilites, TheMergingAddAndRemovalDoOnEveryPlaceAndWeekWhatTheyMean) {
    constexpr uint32_t places = 10;
    std::mt19937 aleatoire(12345);
    TXiDisponibilite* t = B.Base()->XiDisponibilite();
    for (int serie = 0; serie < 100; ++serie) {
        Service->SupprimerTableau(t->NumerosDisponibilitesDeLArticle(Prof, GA_Professeur), OOT_AnnulerSiErreur);
        uint64_t attendu[5][places] = {};
        std::string suite;
        for (int operation = 0; operation < 12; ++operation) {
            const auto k = TypeGenreDisponibilite(aleatoire() % 5);
            uint32_t d = aleatoire() % places, f = aleatoire() % places;
            if (d > f) std::swap(d, f);
            const uint32_t w = 1 + aleatoire() % 6;
            const TypeDomaine D = S(w, w + aleatoire() % 4);
            const bool ajout = aleatoire() % 3 != 0;
            suite += (ajout ? " +" : " -") + std::to_string(int(k)) + "[" + std::to_string(d) + "," +
                     std::to_string(f) + "]" + std::to_string(w) + "+";
            if (ajout) {
                const std::vector<TypeGenreDisponibilite> retirees =
                    k == GD_IndisponibiliteSouple ? std::vector{GD_Voeu}
                    : k == GD_IndisponibiliteDure ? std::vector{GD_Voeu, GD_IndisponibiliteSouple}
                    : k == GD_Priorite1           ? std::vector{GD_Priorite2}
                    : k == GD_Priorite2           ? std::vector{GD_Priorite1}
                                                  : std::vector<TypeGenreDisponibilite>{};
                const auto bloquant = k == GD_Voeu ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure;
                for (uint32_t p = d; p <= f; ++p) {
                    for (auto r : retirees) attendu[r][p] &= ~D.Bits();
                    attendu[k][p] |= D.Bits() & ~attendu[bloquant][p];
                }
                Service->AjouterArticleNumero(GA_Professeur, Prof, k, d, f, D);
            } else {
                for (uint32_t p = d; p <= f; ++p) attendu[k][p] &= ~D.Bits();
                Service->EnleverArticleNumero(GA_Professeur, Prof, k, d, f, D);
            }
            uint64_t obtenu[5][places] = {};
            std::vector<bool> tenue(5 * places);
            std::vector<TypeDisponibilite> lignes;
            for (uint32_t n : t->NumerosDisponibilitesDeLArticle(Prof, GA_Professeur)) {
                TypeDisponibilite x;
                t->LireArticle(n, x);
                ASSERT_FALSE(x.DomaineDisponibilite.EstVide()) << suite;
                for (uint32_t p = x.PlaceDebut; p <= x.PlaceFin && p < places; ++p) {
                    ASSERT_FALSE(tenue[x.GenreDisponibilite * places + p]) << suite << ": two on place " << p;
                    tenue[x.GenreDisponibilite * places + p] = true;
                    obtenu[x.GenreDisponibilite][p] = x.DomaineDisponibilite.Bits();
                }
                lignes.push_back(x);
            }
            // The normal form: no two of one kind with the same weeks stand side by side.
            for (const TypeDisponibilite& a : lignes)
                for (const TypeDisponibilite& c : lignes)
                    ASSERT_FALSE(a.GenreDisponibilite == c.GenreDisponibilite && a.PlaceFin + 1 == c.PlaceDebut &&
                                 a.DomaineDisponibilite == c.DomaineDisponibilite)
                        << suite << ": kind " << int(a.GenreDisponibilite) << ", places " << a.PlaceFin << " and "
                        << c.PlaceDebut << " not joined";
            for (int g = 0; g < 5; ++g)
                for (uint32_t p = 0; p < places; ++p)
                    ASSERT_EQ(obtenu[g][p], attendu[g][p]) << suite << ": kind " << g << ", place " << p;
        }
    }
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Plain edits write what they are given; a domain without weeks deletes, the same domain writes
// nothing; a missing number is refused with nothing written.
TEST_F(Disponibilites, PlainEditsWriteWhatTheyAreGiven) {
    const uint32_t a = Creer(GD_Voeu, 0, 4, S(1, 52));
    Creer(GD_Voeu, 3, 8, S(1, 52)); // overlapping: not merged
    EXPECT_EQ(Etat().size(), 2u);
    const size_t ecritures = B.Base()->XiDisponibilite()->NombreArticles();
    Service->ModifierDomaine(a, S(1, 52));
    Service->ModifierPlaces(a, 6, 2); // a start after the end is not refused
    EXPECT_EQ(std::get<1>(Etat()[1]), 6u);
    Service->ModifierDomaine(a, TypeDomaine());
    EXPECT_EQ(Etat().size(), 1u);
    EXPECT_EQ(B.Base()->XiDisponibilite()->NombreArticles(), ecritures - 1);
    EXPECT_THROW(Service->ModifierDomaine(a, S(1, 3)), EExceptionArticleInexistant);
    EXPECT_THROW(Service->Supprimer(a), EExceptionArticleInexistant);
    EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
}

// The standard values: set on the reserved teacher only, copied onto every other teacher (not
// onto the reserved ones); nothing for courses.
TEST_F(Disponibilites, TheStandardValuesAreSetOnTheReservedTeacherAndCopiedToTheOthers) {
    B.Base()->XiProfesseur()->TrouverOuCreerProfesseursReserves(false, true);
    const uint32_t standard = B.Base()->XiProfesseur()->NumeroProfesseurReserve();
    ASSERT_NE(standard, 0u);
    TypeDisponibilite etranger{0, GA_Professeur, Prof, 0, 1, GD_Voeu, S(1, 52)};
    EXPECT_THROW(Service->AffecterValeursStandards(GA_Professeur, {etranger}), EArgumentInvalide);
    EXPECT_THROW(Service->AffecterValeursStandards(GA_Salle, {}), EArgumentInvalide);
    TypeDisponibilite d{0, GA_Professeur, standard, 0, 1, GD_IndisponibiliteDure, S(1, 52)};
    Service->AffecterValeursStandards(GA_Professeur, {d});
    Creer(GD_Voeu, 5, 6, S(1, 52)); // replaced by the standard
    const uint32_t autre = B.NouveauProfesseur(u"Autre dispo");
    Service->AffecterStandardsATousLesArticles(GA_Cours);
    EXPECT_TRUE(Etat(autre).empty());
    Service->AffecterStandardsATousLesArticles(GA_Professeur);
    const TEtatDisponibiliteEssai attendu{{GD_IndisponibiliteDure, 0, 1, S(1, 52)}};
    EXPECT_EQ(Etat(), attendu);
    EXPECT_EQ(Etat(autre), attendu);
    EXPECT_EQ(Etat(standard), attendu);
    EXPECT_TRUE(Etat(B.Base()->XiProfesseur()->NumeroProfesseurNonDesigne()).empty());
}

// A copy onto another article adds beside what it has; a copy onto the article itself (the same
// teacher picked as source and destination) changes nothing: doubled, a removal of the weeks
// would take one of the two and the teacher would stay unavailable.
TEST_F(Disponibilites, ACopyOntoTheArticleItselfDoublesNothing) {
    Creer(GD_IndisponibiliteDure, 0, 3, S(1, 52));
    Creer(GD_Voeu, 6, 7, S(1, 26));
    const TEtatDisponibiliteEssai avant = Etat();
    const uint32_t autre = B.NouveauProfesseur(u"Copie dispo");
    Service->CopierArticle(GA_Professeur, Prof, autre, OOT_AnnulerSiErreur);
    EXPECT_EQ(Etat(autre), avant);

    Service->CopierArticle(GA_Professeur, Prof, Prof, OOT_AnnulerSiErreur);
    EXPECT_EQ(Etat(), avant);
    Service->EnleverArticleNumero(GA_Professeur, Prof, GD_IndisponibiliteDure, 0, 3, S(1, 52));
    const TEtatDisponibiliteEssai reste{{GD_Voeu, 6, 7, S(1, 26)}};
    EXPECT_EQ(Etat(), reste);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A change of year keeping the periods, 36 to 38 weeks and back; the courses' availabilities
// stay as they are.
TEST_F(Disponibilites, AChangeOfYearCarriesTheWeeksOfEachFortnight) {
    TypeDomainesFrequences f{};
    for (uint32_t w = 1; w <= 52; ++w) (w % 2 ? f[QZ1] : f[QZ2]).AjouterSemaine(w);
    f[H] = S(1, 52);
    // Week 35 is the last first-fortnight week up to 36, week 36 the last of the second.
    const TypeDomaine avec35 = S(30, 35);
    const uint32_t a = Creer(GD_Voeu, 0, 0, avec35);
    const TypeDomaine sansFin = S(30, 34);
    const uint32_t b = Creer(GD_Voeu, 1, 1, sansFin);
    const uint32_t c = Creer(GD_Voeu, 2, 2, S(37, 38));
    const uint32_t cours = B.NouveauCoursPlace(S(1, 52));
    Creer(GD_Voeu, 3, 3, S(40, 41), cours, GA_Cours);
    Service->MAJDisposRessourcesSurChangementAnneeScolaire(true, {}, {}, 38, 36, f);
    TXiDisponibilite* t = B.Base()->XiDisponibilite();
    auto domaine = [&](uint32_t n) {
        TypeDisponibilite d;
        t->LireArticle(n, d);
        return d.DomaineDisponibilite;
    };
    TypeDomaine attenduA = avec35;
    attenduA.AjouterSemaine(37);
    EXPECT_EQ(domaine(a), attenduA);
    EXPECT_EQ(domaine(b), sansFin);
    EXPECT_FALSE(t->Existe(c)) << "weeks past the old year's end are dropped";
    EXPECT_EQ(std::get<3>(Etat(cours, GA_Cours).front()), S(40, 41));
    Service->MAJDisposRessourcesSurChangementAnneeScolaire(true, {}, {}, 34, 38, f);
    EXPECT_EQ(domaine(b), sansFin);
    EXPECT_EQ(domaine(a), S(30, 34));
}

// A modification of the current year moves each fortnight's part of the weeks as the fortnights
// move: weeks shifted off the year go, weeks in neither old fortnight go, the weeks a year
// starting earlier opens are dealt to the fortnights whose first week the availability held.
TEST_F(Disponibilites, AModificationOfTheCurrentYearMovesEachFortnightsWeeks) {
    // A 36-week year, odd weeks in the first fortnight, even weeks in the second.
    TypeDomainesFrequences f0{};
    f0[H] = S(1, 36);
    for (uint32_t w = 1; w <= 36; ++w) (w % 2 ? f0[QZ1] : f0[QZ2]).AjouterSemaine(w);
    TXiDisponibilite* t = B.Base()->XiDisponibilite();
    auto domaine = [&](uint32_t n) {
        TypeDisponibilite d;
        t->LireArticle(n, d);
        return d.DomaineDisponibilite;
    };
    const uint32_t milieu = Creer(GD_Voeu, 0, 0, S(5, 7));
    const uint32_t debut = Creer(GD_Voeu, 1, 1, S(1, 2));
    const uint32_t horsQuinzaines = Creer(GD_Voeu, 2, 2, S(40, 40));
    const uint32_t cours = B.NouveauCoursPlace(S(1, 52));
    Creer(GD_Voeu, 3, 3, S(40, 41), cours, GA_Cours);

    // Two weeks later: weeks move two weeks earlier, the year's school weeks are 1 to 34.
    Service->MAJDisposRessourcesSurModifAnneeScolaireEnCours(2, S(35, 52), f0);
    EXPECT_EQ(domaine(milieu), S(3, 5));
    EXPECT_FALSE(t->Existe(debut)) << "weeks moved before week 1 go, and the availability with them";
    EXPECT_FALSE(t->Existe(horsQuinzaines));
    EXPECT_EQ(std::get<3>(Etat(cours, GA_Cours).front()), S(40, 41));

    // Two weeks earlier over 38 school weeks: weeks 1 and 2 open at the start.
    const uint32_t premiere = Creer(GD_Voeu, 4, 4, S(1, 1));
    const uint32_t deux = Creer(GD_Voeu, 5, 5, S(1, 3));
    Service->MAJDisposRessourcesSurModifAnneeScolaireEnCours(-2, S(39, 52), f0);
    TypeDomaine attenduPremiere = S(1, 1);
    attenduPremiere.AjouterSemaine(3);
    EXPECT_EQ(domaine(premiere), attenduPremiere) << "week 1 opened to the first fortnight only";
    EXPECT_EQ(domaine(deux), S(1, 5));
    EXPECT_EQ(domaine(milieu), S(5, 7)) << "not holding week 1, it gains no opened week";
}
