// Representative weeks, twins and fortnights without twins, checked on chosen bases and
// against a model that groups the weeks by the set of periods they belong to; sets of places.

#include "engine/grid/ParametresEvaluation.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "tables/timetable/TableBrv_Alternance.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

class ParametresEvaluation : public BaseMoteurEssai {
protected:
    const TypeDomainesFrequences& F() const { return B->ParametresAnnee()->DomainesFrequences(); }
    void Frequences(const TypeDomaine& AH, const TypeDomaine& AQ1, const TypeDomaine& AQ2) {
        B->ParametresAnnee()->ChargerFrequences({AH, AQ1, AQ2}, {0, 0, 0}, true);
    }
    uint32_t PeriodeDe(const TypeDomaine& ASemaines) {
        TypePeriodeCalendrier p;
        B->XiPeriodeCalendrier()->InitialiserArticle(&p);
        p.Libelle = u"P" + IntToStr(++FCompteur);
        p.DomainePeriode = ASemaines;
        return B->XiPeriodeCalendrier()->CreerArticle(p);
    }
    static std::vector<uint32_t> Jumelles() {
        std::vector<uint32_t> r;
        for (uint32_t w = 1; w <= 52; ++w) r.push_back(SemaineJumelle(w));
        return r;
    }
    // Weeks 1 to 40 of the year, odd weeks in the first fortnight, even in the second.
    void AnneeAlternee() {
        TypeDomaine q1, q2;
        for (uint32_t w = 1; w <= 40; ++w) (w % 2 ? q1 : q2).AjouterSemaine(w);
        Frequences(Semaines(1, 40), q1, q2);
    }
};

TEST_F(ParametresEvaluation, WholeYearOnlyGivesOnePairOfTwins) {
    AnneeAlternee();
    CalculerParametresEvaluation();
    EXPECT_EQ(G_DomaineSemainesRepresentatives, Semaines({1, 2}));
    std::vector<uint32_t> attendu(52, 0);
    attendu[0] = 2;
    attendu[1] = 1;
    EXPECT_EQ(Jumelles(), attendu);
    // The occupation cache was refilled for them.
    EXPECT_TRUE(B->RequetesCacheOccupation()->EstInitialise());
}

TEST_F(ParametresEvaluation, WeeksOutsideEveryPeriodShareOneClass) {
    AnneeAlternee();
    PeriodeDe(Semaines(5, 10));
    CalculerParametresEvaluation();
    // {1-4, 11-40} and {5-10}.
    EXPECT_EQ(G_DomaineSemainesRepresentatives, Semaines({1, 2, 5, 6}));
    EXPECT_EQ(SemaineJumelle(5), 6u);
    EXPECT_EQ(SemaineJumelle(11), 0u);
}

TEST_F(ParametresEvaluation, AWeekOfAFurtherPeriodDoesNotJoinTheClass) {
    AnneeAlternee();
    PeriodeDe(Semaines(1, 20));
    PeriodeDe(Semaines(11, 20));
    CalculerParametresEvaluation();
    EXPECT_EQ(G_DomaineSemainesRepresentatives, Semaines({1, 2, 11, 12, 21, 22}));
    // A course is evaluated on representative weeks only: its weeks widen to the periods that
    // hold them (1 to 20), whose representatives are 1, 2, 11 and 12.
    const uint32_t cours = UnCours();
    ModifierCours(cours, [](TypeCours& c) { c.DomainePotentiel = c.DomaineCours = Semaines(11, 20); });
    EXPECT_EQ(DomaineEvaluationCours(cours, CDomainePlein, false), Semaines({1, 2, 11, 12}));
    EXPECT_TRUE(DomaineEvaluationCours(cours + 1, CDomainePlein, false).EstVide());
}

// The weeks that the base's courses, links and availability rows hold part the weeks as periods
// do: a normal course over weeks 11 to 20, another placed on the first fortnight of weeks 21 to
// 30 (its run of weeks taken whole), one over weeks 3 and 7 of the first fortnight only, a link
// over weeks 35 to 40 and an availability over weeks 5 and 6; a substitute's weeks part none.
TEST_F(ParametresEvaluation, WeeksOfCoursesLinksAndAvailabilitiesPartTheWeeks) {
    AnneeAlternee();
    auto cours = [&](const TypeDomaine& APotentiel, const TypeDomaine& ACours,
                     TypeStatutCours AStatut = EnseignementNormal) {
        const uint32_t c = UnCours();
        ModifierCours(c, [&](TypeCours& x) {
            x.DomainePotentiel = APotentiel;
            x.DomaineCours = ACours;
            x.StatutCours = AStatut;
        });
        return c;
    };
    cours(Semaines(11, 20), Semaines(11, 20));
    cours(CDomainePlein, Semaines({21, 23, 25, 27, 29}));
    cours(Semaines({3, 7}), Semaines({3, 7}));
    cours(Semaines(31, 32), Semaines(31, 32), EnseignementRemplacement);
    Lien(cours(CDomainePlein, CDomainePlein), Professeur, Prof(), Semaines(35, 40));
    Dispo(GA_Professeur, Prof(), GD_IndisponibiliteDure, 0, 3, Semaines(5, 6));
    CalculerParametresEvaluation();
    // {1, 2, 4, 8-10, 31-34}, {3, 7}, {5, 6}, {11-20}, {21-30}, {35-40}.
    EXPECT_EQ(G_DomaineSemainesRepresentatives, Semaines({1, 2, 3, 5, 6, 11, 12, 21, 22, 35, 36}));
    for (const auto& [semaine, jumelle] : std::vector<std::pair<uint32_t, uint32_t>>{
             {1, 2}, {3, 3}, {5, 6}, {11, 12}, {21, 22}, {35, 36}})
        EXPECT_EQ(SemaineJumelle(semaine), jumelle) << semaine;
    EXPECT_EQ(SemainesRepresentantes(Semaines({7, 13, 14, 30, 33, 34})), Semaines({1, 2, 3, 11, 12, 22}));
    EXPECT_TRUE(SemainesRepresentantes(Semaines(41, 52)).EstVide()); // no week of the year
}

TEST_F(ParametresEvaluation, LoneFortnightsAreRecordedPerCalendar) {
    AnneeAlternee();
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    const uint32_t c1 = Calendrier(1), c2 = Calendrier(2), c3 = Calendrier(3);
    const uint32_t impaires = PeriodeDe(Semaines({7, 9}));   // first fortnight only
    const uint32_t paires = PeriodeDe(Semaines({14}));       // second fortnight only
    const uint32_t mixte = PeriodeDe(Semaines(25, 26));      // both: twins
    Lien(vide, impaires, c1);
    Lien(vide, impaires, c2);
    Lien(vide, paires, c2);
    Lien(vide, mixte, c3);
    CalculerParametresEvaluation();
    EXPECT_EQ(SemaineJumelle(7), 7u);
    EXPECT_EQ(SemaineJumelle(14), 14u);
    TypeDomaine d;
    ASSERT_TRUE(QuinzainesSansJumellesDuCalendrier(c1, d));
    EXPECT_EQ(d, Semaines({7}));
    ASSERT_TRUE(QuinzainesSansJumellesDuCalendrier(c2, d));
    EXPECT_EQ(d, Semaines({7, 14}));
    EXPECT_FALSE(QuinzainesSansJumellesDuCalendrier(c3, d));
    EXPECT_TRUE(d.EstVide());
}

// The model: weeks of the year grouped by the exact set of periods that hold them; each group
// represented by its first week of each fortnight, twins when both exist.
TEST_F(ParametresEvaluation, RepresentativesAndTwinsMatchTheModel) {
    std::mt19937 alea(57);
    std::vector<TypeDomaine> periodes;
    for (int tour = 0; tour < 25; ++tour) { // at most 51 periods: one bit each
        SCOPED_TRACE(tour);
        // Fortnights: each year week goes to one, the other or (rarely) neither.
        TypeDomaine h, q1, q2;
        const uint32_t semaines = 20 + alea() % 33;
        for (uint32_t w = 1; w <= semaines; ++w) {
            if (alea() % 8 == 0) continue; // not a week of the year
            h.AjouterSemaine(w);
            const uint32_t f = alea() % 10;
            if (f < 5) q1.AjouterSemaine(w);
            else if (f < 9) q2.AjouterSemaine(w);
        }
        Frequences(h, q1, q2);
        // One or two more periods each round: ranges or scattered weeks.
        for (int k = 0, n = 1 + int(alea() % 2); k < n; ++k) {
            TypeDomaine p;
            if (alea() % 2) {
                const uint32_t de = 1 + alea() % 52;
                p.AjouterIntervalle(de, std::min<uint32_t>(52, de + alea() % 12));
            } else {
                for (int i = 0; i < 6; ++i) p.AjouterSemaine(1 + alea() % 52);
            }
            PeriodeDe(p);
            periodes.push_back(p);
        }
        CalculerParametresEvaluation();

        std::vector<TypeDomaine> toutes = periodes;
        toutes.push_back(CDomainePlein); // the whole-year period of the fixture
        std::map<uint64_t, TypeDomaine> groupes;
        for (uint32_t w = 1; w <= 52; ++w) {
            if (!h.Contient(w)) continue;
            uint64_t signature = 0;
            for (size_t i = 0; i < toutes.size(); ++i)
                if (toutes[i].Contient(w)) signature |= uint64_t(1) << i;
            groupes[signature].AjouterSemaine(w);
        }
        TypeDomaine representatives;
        std::vector<uint32_t> jumelles(52, 0);
        for (auto& [signature, g] : groupes) {
            const uint32_t a = (g * q1).PremiereSemaine(), b = (g * q2).PremiereSemaine();
            if (a) representatives.AjouterSemaine(a);
            if (b) representatives.AjouterSemaine(b);
            if (a && b) {
                jumelles[a - 1] = b;
                jumelles[b - 1] = a;
            }
            // Every week of the group that is evaluated is covered by a representative of the
            // same fortnight.
            EXPECT_EQ((g * q1).EstVide(), (g * q1 * G_DomaineSemainesRepresentatives).EstVide());
            EXPECT_EQ((g * q2).EstVide(), (g * q2 * G_DomaineSemainesRepresentatives).EstVide());
        }
        EXPECT_EQ(G_DomaineSemainesRepresentatives, representatives);
        for (uint32_t w = 1; w <= 52; ++w) {
            // A lone representative is its own twin.
            const uint32_t attendue = jumelles[w - 1] ? jumelles[w - 1] : representatives.Contient(w) ? w : 0;
            if (attendue) {
                EXPECT_EQ(SemaineJumelle(w), attendue) << w;
            }
        }
    }
}

TEST_F(ParametresEvaluation, WeekKinds) {
    AnneeAlternee();
    EXPECT_EQ(DomaineDuGenrePeriode(SemaineA), F()[QZ1]);
    EXPECT_EQ(DomaineDuGenrePeriode(SemaineB), F()[QZ2]);
    EXPECT_EQ(DomaineDuGenrePeriode(SemaineAB), Semaines(1, 40));
    EXPECT_TRUE(DomaineDuGenrePeriode(SemaineQ).EstVide());
    EXPECT_EQ(DomaineDuGenrePeriode(SemaineA, NumeroBase), F()[QZ1]);
    EXPECT_TRUE(DomaineDuGenrePeriode(SemaineA, 2).EstVide()); // no base there
    const std::pair<TypeGenrePeriode, const char16_t*> libelles[] = {
        {SemaineA, u"Q1"}, {SemaineB, u"Q2"}, {SemaineAB, u"H"}, {SemaineQ, u"Q"}};
    for (auto [genre, libelle] : libelles) EXPECT_EQ(LibelleGenrePeriode(genre), libelle);
}

TEST(EnsemblePlacesJour, Operations) {
    TypeEnsemblePlacesJour a;
    int32_t min = 0, max = 0;
    BornesPlaces(a, min, max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(-1, -1));
    for (uint32_t p : {3u, 40u, 255u, 300u}) AjouterPlace(a, p);
    EXPECT_EQ(CompterPlaces(a), 3);
    BornesPlaces(a, min, max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(3, 255));
    TypeEnsemblePlacesJour b;
    AjouterPlace(b, 40);
    AjouterPlace(b, 41);
    EnleverPlaces(a, b);
    EXPECT_EQ(a, (TypeEnsemblePlacesJour{3, 255}));
    UnirPlaces(a, b);
    EXPECT_EQ(a, (TypeEnsemblePlacesJour{3, 40, 41, 255}));
}

} // namespace
