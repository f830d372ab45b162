// The substitute constraints through the substitute set, on the fixture's days of ten places in
// sequences of one: a substitute course kept in a gap of the teacher's day no longer than the
// course and one sequence, and on the teacher's priority availabilities.

#include "engine/constraints/ContraintesRemplacement.h"

#include "engine/tests/FamillesContraintesEssai.h"
#include "engine/tests/SemainesEssai.h"

#include <gtest/gtest.h>

namespace {

using ListePlaces = std::vector<uint32_t>;

class Remplacement : public FamillesContraintesEssai {
protected:
    void EvaluerSubstitut(uint32_t ACours, const TypeDiagnostics& AInactifs = {}) {
        Evaluer(ACours, meEvaluerCoursPlacesPossibles, true, AInactifs);
    }
};

ListePlaces Sauf(std::initializer_list<uint32_t> AOuvertes) {
    ListePlaces p;
    for (uint32_t s = 0; s < 10; ++s)
        if (std::find(AOuvertes.begin(), AOuvertes.end(), s) == AOuvertes.end()) p.push_back(s);
    return p;
}

TEST_F(Remplacement, ASubstituteCourseStaysInAGapOfTheTeachersDay) {
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> Cousins; // one-place courses of the teacher
        uint32_t Duree;
        ListePlaces Attendu;           // forbidden on day 0
    };
    const Cas cas[] = {
        {"no course that day", {12}, 1, Sauf({})},
        {"a gap of the course and one sequence", {2, 5}, 1, Sauf({3, 4})},
        {"one place longer", {2, 6}, 1, Sauf({})},
        {"a short gap", {2, 4}, 1, Sauf({3})},
        {"a two-place course in a gap of three", {2, 6}, 2, Sauf({3, 4})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        const uint32_t p = Prof();
        for (uint32_t x : c.Cousins) CoursPose(x, 1, {{Professeur, p}});
        EvaluerSubstitut(CoursAPlacer(c.Duree, {{Professeur, p}}));
        EXPECT_EQ(InterditesAvec(DiagRemplacementHorsTrou), c.Attendu);
    }
}

TEST_F(Remplacement, TheOrdinarySetHasNoSubstituteConstraint) {
    const uint32_t p = Prof();
    EvaluerSubstitut(CoursAPlacer(1, {{Professeur, p}}));
    EXPECT_FALSE(InterditesAvec(DiagRemplacementHorsTrou).empty());
    Evaluer(CoursAPlacer(1, {{Professeur, p}}));
    EXPECT_TRUE(InterditesAvec(DiagRemplacementHorsTrou).empty());
}

TEST_F(Remplacement, APlaceMustBeAPriorityAvailabilityOfEachActiveKind) {
    // Priority 1 at places 3-5, priority 2 at 4-6.
    struct Cas {
        const char* Nom;
        TypeDiagnostics Inactifs;
        ListePlaces Priorite1, Priorite2; // forbidden with each diagnostic on day 0
    };
    const Cas cas[] = {
        {"both", {}, Sauf({3, 4, 5}), Sauf({4, 5, 6})},
        {"priority 2 only", {DiagRemplacementHorsPriorite1}, {}, Sauf({4, 5, 6})},
        {"priority 1 only", {DiagRemplacementHorsPriorite2}, Sauf({3, 4, 5}), {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        const uint32_t p = Prof();
        Dispo(GenreRessourceEnGenreArticleDispo(Professeur), p, GD_Priorite1, 3, 5);
        Dispo(GenreRessourceEnGenreArticleDispo(Professeur), p, GD_Priorite2, 4, 6);
        // The gap rule off, so that only the priorities close places.
        EvaluerSubstitut(CoursAPlacer(1, {{Professeur, p}}), c.Inactifs + TypeDiagnostics{DiagRemplacementHorsTrou});
        EXPECT_EQ(InterditesAvec(DiagRemplacementHorsPriorite1), c.Priorite1);
        EXPECT_EQ(InterditesAvec(DiagRemplacementHorsPriorite2), c.Priorite2);
    }
}

TEST_F(Remplacement, APriorityRowHoldsOnlyInItsWeeks) {
    const uint32_t p = Prof();
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 10);
    Dispo(GenreRessourceEnGenreArticleDispo(Professeur), p, GD_Priorite1, 3, 5, semaines);
    EvaluerSubstitut(CoursAPlacer(1, {{Professeur, p}}),
                     {DiagRemplacementHorsTrou, DiagRemplacementHorsPriorite2});
    EXPECT_TRUE(Grille->Possible(1, 4));
    EXPECT_FALSE(Grille->Possible(11, 4));
    EXPECT_TRUE(Diags(4, 11).Contains(DiagRemplacementHorsPriorite1));
}

} // namespace
