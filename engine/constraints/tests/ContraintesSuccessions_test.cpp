// The order of the courses of two subjects through the engine's ordinary set: no course of the
// second subject right after one of the first within a sequence, a course in a half-day next
// to one of the pair (free half-days skipped), and the first subject before the second within
// the week.

#include "engine/constraints/ContraintesSuccessions.h"

#include "engine/tests/MatieresEssai.h"
#include "engine/tests/SemainesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using ListePlaces = std::vector<uint32_t>;

class Successions : public MatieresEssai {};

TEST_F(Successions, AForbiddenSuccessionClosesTheSequenceAfterAndBeforeTheCousin) {
    struct Cas {
        const char* Nom;
        bool CousinMatiere1;
        uint32_t PlaceCousin, DureeCousin, DureeCours;
        ListePlaces Interdites;
    };
    // Sequences of two places; the course to place carries the other subject.
    const Cas cas[] = {
        {"after: the two places following the cousin", true, 2, 2, 2, {4, 5}},
        {"after: a one-place course", true, 2, 2, 1, {4, 5}},
        {"after: the sequence is cut by the end of the day", true, 7, 2, 1, {9}},
        {"after: a cousin ending the day", true, 8, 2, 2, {}},
        {"before: the two places before the cousin", false, 6, 1, 1, {4, 5}},
        {"before: a two-place course ending there", false, 6, 1, 2, {3, 4}},
        {"before: a cousin at the first place of the day", false, 0, 1, 1, {}},
        {"before: one place left in the day", false, 1, 1, 1, {0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        ChangerGrille({0, 1, 2, 3, 4}, 5, 2);
        Regle(Ma, Mb, SuccessionInterdite);
        Cousin(c.PlaceCousin, c.DureeCousin, c.CousinMatiere1 ? Ma : Mb);
        Evaluer(AEvaluer(c.DureeCours, c.CousinMatiere1 ? Mb : Ma));
        EXPECT_EQ(Interdites(DiagSuccessionMatiere), c.Interdites);
    }
}

TEST_F(Successions, AnImposedSuccessionKeepsTheCourseNextToTheHalfDaysOfThePair) {
    // Lunch at places 5-6 of ten; Wednesday afternoon free for the establishment; one cousin on
    // Wednesday morning: Tuesday afternoon, Wednesday and Thursday morning stay open.
    TypeDemiPension dp = B->ParametresGrille()->DemiPension();
    dp.FDebutDemiPension = 5;
    dp.FFinDemiPension = 6;
    B->ParametresGrille()->ChargerDemiPension(dp);
    TypeDemiJoursLibres libres{};
    libres[ApresMidi][2] = true;
    B->ParametresGrille()->ChargerJoursLibres(libres);
    Regle(Ma, Mb, SuccessionImposee, 0, gsiDemiJournee);
    Cousin(21, 1, Mb, SemainesEssai({Semaine}));
    Evaluer(AEvaluer(1, Ma));
    ListePlaces attendues = Plage(0, 14); // Monday, Tuesday morning
    for (uint32_t p : Plage(36, 49)) attendues.push_back(p); // Thursday afternoon, Friday
    EXPECT_EQ(Interdites(DiagEnchainementImposeDemiJournee), attendues);
    // A week without cousin forbids nothing.
    const uint32_t autre = (B->ParametresAnnee()->DomaineAnnee() - SemainesEssai({Semaine})).PremiereSemaine();
    ASSERT_NE(autre, 0u);
    EXPECT_TRUE(Interdites(DiagEnchainementImposeDemiJournee, autre).empty());
}

TEST_F(Successions, AnImposedSuccessionByWholeDaysSandwichesTheCourseBetweenTwoCousins) {
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> JoursCousins;
        std::vector<uint32_t> JoursOuverts;
    };
    const Cas cas[] = {
        {"one cousin: its day and the days around, the week wrapping", {0}, {0, 1, 4}},
        // Tuesday lies after Monday's cousin and before Wednesday's.
        {"two cousins a day apart: only the day between", {0, 2}, {1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        Regle(Ma, Mb, SuccessionImposee, 0, gsiJplus1);
        for (uint32_t j : c.JoursCousins) Cousin(j * 10 + 2, 1, Mb);
        Evaluer(AEvaluer(1, Ma));
        ListePlaces attendues;
        for (uint32_t j = 0; j < 5; ++j)
            if (std::find(c.JoursOuverts.begin(), c.JoursOuverts.end(), j) == c.JoursOuverts.end())
                for (uint32_t p : Plage(j * 10, j * 10 + 9)) attendues.push_back(p);
        EXPECT_EQ(Interdites(DiagEnchainementImposeJournee), attendues);
    }
}

TEST_F(Successions, AWeeklyOrderPutsTheFirstSubjectBeforeTheSecondWithinTheWeek) {
    struct Cas {
        const char* Nom;
        std::vector<std::pair<uint32_t, uint32_t>> CousinsMa, CousinsMb; // place, length
        uint32_t MatiereCours, DureeCours;
        ListePlaces Interdites;
    };
    const Cas cas[] = {
        {"no blocker, a first course of the second subject at 30", {}, {{30, 2}, {44, 1}}, 1, 1, Plage(32, 49)},
        {"one blocker at 40, a two-place course of the second subject", {{40, 1}}, {}, 2, 2, Plage(0, 38)},
        // Several blockers: the first one's length counts, not the course's.
        {"two blockers, the first at 40", {{40, 2}, {45, 1}}, {}, 2, 1, Plage(0, 41)},
        // A course of the first subject after a blocker is free; the blockable later only draws it.
        {"a blockable after the blocker", {{10, 1}}, {{30, 1}}, 1, 1, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        Regle(Ma, Mb, OrdreHebdo);
        for (const auto& [p, d] : c.CousinsMa) Cousin(p, d, Ma);
        for (const auto& [p, d] : c.CousinsMb) Cousin(p, d, Mb);
        Evaluer(AEvaluer(c.DureeCours, c.MatiereCours == 1 ? Ma : Mb));
        EXPECT_EQ(Interdites(DiagOrdreHebdo), c.Interdites);
    }
    // The blockable at 30 after a blocker at 10 draws the course to the places before it by 20.
    for (uint32_t p : {0u, 29u}) EXPECT_EQ(Grille->GetValeur(Semaine, p) - Grille->GetValeur(Semaine, 31), 20);
}

TEST_F(Successions, AFatherIsKeptFromTheSequenceByTheChildCarryingTheSubjectAtEachOfItsPlaces) {
    // A father of three places: a child of another subject at offset 0, one of the second
    // subject over offsets 1-2. A cousin of the first subject at place 2 keeps the second
    // subject off places 3-4: only the start 3 puts the child there without overlapping the
    // cousin (a plain course of the second subject could not start at 4 either).
    ChangerGrille({0, 1, 2, 3, 4}, 5, 2);
    Regle(Ma, Mb, SuccessionInterdite);
    Cousin(2, 1, Ma);
    const uint32_t mx = UneMatiere();
    const uint32_t pere = UnCours(CoursPere, 0, 0, 3);
    const uint32_t fils1 = UnCours(CoursFils, pere, 0, 1, mx), fils2 = UnCours(CoursFils, pere, 1, 2, Mb);
    for (uint32_t c : {pere, fils1, fils2}) Lien(c, Classe, LaClasse);
    Evaluer(pere);
    EXPECT_EQ(Interdites(DiagSuccessionMatiere), ListePlaces{3});
    Evaluer(AEvaluer(3, Mb));
    EXPECT_EQ(Interdites(DiagSuccessionMatiere), (ListePlaces{3, 4}));
}

} // namespace
