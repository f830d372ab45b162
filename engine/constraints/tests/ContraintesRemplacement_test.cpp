// The substitute constraints through the substitute set, on the fixture's days of ten places in
// sequences of one: a substitute course kept in a gap of the teacher's day no longer than the
// course and one sequence, and on the teacher's priority availabilities.

#include "engine/constraints/ContraintesRemplacement.h"

#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/FamillesContraintesEssai.h"
#include "engine/tests/SemainesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using ListePlaces = std::vector<uint32_t>;

class Remplacement : public FamillesContraintesEssai {
protected:
    // The presence rule (a substitute already there that day) is another family's: its teachers
    // here have no other course, so it would close every place.
    void EvaluerSubstitut(uint32_t ACours, const TypeDiagnostics& AInactifs = {}) {
        Evaluer(ACours, meEvaluerCoursPlacesPossibles, true,
                AInactifs + TypeDiagnostics{DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence});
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

TEST_F(Remplacement, TheGapsAreThoseOfTheWeekAndOfTheTeacherEvaluated) {
    const uint32_t p = Prof(), autre = Prof();
    CoursPose(2, 1, {{Professeur, p}});
    CoursPose(3, 1, {{Professeur, p}}, Pose, SemainesEssai({5}));
    CoursPose(5, 1, {{Professeur, p}});
    // In week 1 the course of week 5 between the two others leaves their gap open.
    EvaluerSubstitut(CoursAPlacer(1, {{Professeur, p}}));
    EXPECT_EQ(InterditesAvec(DiagRemplacementHorsTrou, 0, 1), Sauf({3, 4}));
    // The same set then evaluates another teacher: nothing of the first one's courses stays.
    CoursPose(2, 1, {{Professeur, autre}}, Pose, SemainesEssai({5}));
    CoursPose(5, 1, {{Professeur, autre}});
    EvaluerSubstitut(CoursAPlacer(1, {{Professeur, autre}}));
    EXPECT_EQ(InterditesAvec(DiagRemplacementHorsTrou, 0, 1), Sauf({}));
    EXPECT_EQ(InterditesAvec(DiagRemplacementHorsTrou, 0, 5), Sauf({3, 4}));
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
    // The teacher has no course: his presence rules, which would close every day, are off.
    EvaluerSubstitut(CoursAPlacer(1, {{Professeur, p}}),
                     CDiagnosticsPresenceSubstitut +
                         TypeDiagnostics{DiagRemplacementHorsTrou, DiagRemplacementHorsPriorite2});
    EXPECT_TRUE(Grille->Possible(1, 4));
    EXPECT_FALSE(Grille->Possible(11, 4));
    EXPECT_TRUE(Diags(4, 11).Contains(DiagRemplacementHorsPriorite1));
}

// Without diagnostics the set keeps each teacher's runs between evaluations: they must follow
// what they were made of. The start places of day 0 closed in week 1, evaluated that way.
class RemplacementGarde : public Remplacement {
protected:
    ListePlaces Fermees(uint32_t ACours, const TypeDiagnostics& AInactifs) {
        if (!G_JeuDeContraintesSubstituts) CreerJeuDeContraintesCours(G_JeuDeContraintesSubstituts, Info, true);
        TValeursPlaces grille(Info);
        G_JeuDeContraintesSubstituts->AppliquerContraintesCoursNumero(
            ACours, CDomainePlein, meEvaluerCoursPlacesPossibles, false, AInactifs + CDiagnosticsPresenceSubstitut,
            grille);
        ListePlaces p;
        for (uint32_t s = 0; s < Info.PlacesParJour; ++s)
            if (!grille.Possible(1, s)) p.push_back(s);
        return p;
    }
};

TEST_F(RemplacementGarde, TheKeptGapsFollowTheTeachersCourses) {
    const uint32_t p = Prof();
    CoursPose(2, 1, {{Professeur, p}});
    const uint32_t deplace = CoursPose(5, 1, {{Professeur, p}});
    const uint32_t evalue = CoursAPlacer(1, {{Professeur, p}});
    const TypeDiagnostics priorites{DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2};
    EXPECT_EQ(Fermees(evalue, priorites), Sauf({3, 4}));
    EXPECT_EQ(Fermees(evalue, priorites), Sauf({3, 4}));
    // The course after the gap moved one place later: the gap is now too long.
    ModifierCours(deplace, [](TypeCours& x) { x.Place = 6; });
    EXPECT_EQ(Fermees(evalue, priorites), Sauf({}));
    // A course of two places between them makes two gaps of one place.
    CoursPose(4, 1, {{Professeur, p}});
    EXPECT_EQ(Fermees(evalue, priorites), Sauf({3, 5}));
    // Another course of the teacher, two places long, has gaps of its own.
    EXPECT_EQ(Fermees(CoursAPlacer(2, {{Professeur, p}}), priorites), Sauf({}));
    EXPECT_EQ(Fermees(evalue, priorites), Sauf({3, 5}));
}

TEST_F(RemplacementGarde, TheKeptPrioritiesFollowTheAvailabilities) {
    const uint32_t p = Prof();
    Dispo(GenreRessourceEnGenreArticleDispo(Professeur), p, GD_Priorite1, 3, 5);
    const uint32_t evalue = CoursAPlacer(1, {{Professeur, p}});
    const TypeDiagnostics seule1{DiagRemplacementHorsTrou, DiagRemplacementHorsPriorite2};
    EXPECT_EQ(Fermees(evalue, seule1), Sauf({3, 4, 5}));
    EXPECT_EQ(Fermees(evalue, seule1), Sauf({3, 4, 5}));
    Dispo(GenreRessourceEnGenreArticleDispo(Professeur), p, GD_Priorite1, 7, 8);
    EXPECT_EQ(Fermees(evalue, seule1), Sauf({3, 4, 5, 7, 8}));
    // The other priority active: its rows are read, not the kept runs of the first one alone.
    EXPECT_EQ(Fermees(evalue, TypeDiagnostics{DiagRemplacementHorsTrou}), Sauf({}));
    Dispo(GenreRessourceEnGenreArticleDispo(Professeur), p, GD_Priorite2, 4, 8);
    EXPECT_EQ(Fermees(evalue, TypeDiagnostics{DiagRemplacementHorsTrou}), Sauf({4, 5, 7, 8}));
}

// ---------------------------------------------------------------------------------------------
// The model: a substitute course starting at a place must have a course of the teacher ending at
// or before it that day and one starting after it ends, no further apart than the course and
// one sequence; and the place must lie, in the week, in a priority row of each kind.

class RemplacementModele : public FamillesContraintesEssai {};

TEST_F(RemplacementModele, ASubstituteCourseIsForbiddenOutsideTheGapsAndThePriorities) {
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 16; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        ReglerGrilleAleatoire(alea);
        SCOPED_TRACE(TexteReglage());
        const uint32_t parJour = Info.PlacesParJour, sequence = Info.PlacesParSequence;
        const uint32_t p = Prof();
        const std::vector<TypeCousinModele> cousins = CousinsAleatoires(alea, {{Professeur, p}}, 6 + uint32_t(alea()) % 10);
        struct Ligne {
            TypeGenreDisponibilite Genre;
            uint32_t Debut, Fin;
            TypeDomaine Semaines;
        };
        std::vector<Ligne> lignes;
        for (uint32_t i = 0, n = 4 + uint32_t(alea()) % 8; i < n; ++i) {
            Ligne l{i % 2 ? GD_Priorite2 : GD_Priorite1, uint32_t(alea()) % Info.PlacesParSemaine, 0, {}};
            l.Fin = std::min(l.Debut + uint32_t(alea()) % (2 * parJour), Info.PlacesParSemaine - 1);
            for (uint32_t w = 1; w <= 52; ++w)
                if (alea() % 3 != 0) l.Semaines.AjouterSemaine(w);
            Dispo(GenreRessourceEnGenreArticleDispo(Professeur), p, l.Genre, l.Debut, l.Fin, l.Semaines);
            lignes.push_back(l);
        }
        // Every other school without the priorities, so that the gaps are seen alone.
        const bool priorites = graine % 2 == 0;
        if (priorites)
            JeuAvec({{2, new TContraintePrioriteRemplacementProf(
                             {DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2}, DiagAucun, nullptr)},
                     {3, new TContrainteRemplacementDansTrou({DiagRemplacementHorsTrou}, DiagAucun, nullptr)}},
                    true);
        else
            JeuAvec({{3, new TContrainteRemplacementDansTrou({DiagRemplacementHorsTrou}, DiagAucun, nullptr)}}, true);
        const uint32_t duree = 1 + graine % 3;
        const uint32_t e = CoursAEvaluer(duree, {{Professeur, p}});

        const TypeInterditesModele attendu = ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
            const uint32_t jour = s / parJour, x = s % parJour;
            uint32_t finAvant = 0, debutApres = 0;
            bool avant = false, apres = false;
            for (const TypeCousinModele& c : cousins) {
                if (!c.Semaines.Contient(w) || c.Jour(parJour) != jour) continue;
                const uint32_t debut = c.PlaceDuJour(parJour), fin = debut + c.Duree;
                if (fin <= x && (!avant || fin > finAvant)) {
                    avant = true;
                    finAvant = fin;
                }
                if (debut >= x + duree && (!apres || debut < debutApres)) {
                    apres = true;
                    debutApres = debut;
                }
            }
            if (!avant || !apres || debutApres - finAvant > duree + sequence) return true;
            if (!priorites) return false;
            for (TypeGenreDisponibilite genre : {GD_Priorite1, GD_Priorite2}) {
                bool couverte = false;
                for (const Ligne& l : lignes)
                    couverte = couverte || (l.Genre == genre && l.Debut <= s && s <= l.Fin && l.Semaines.Contient(w));
                if (!couverte) return true;
            }
            return false;
        });
        const TypeInterditesModele obtenu = Interdites(e);
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 50);
}

// Without diagnostics the priorities close runs of places at once: the same start places, weeks
// and diagnostic bits as place by place, and the same places left marked as just closed.
TEST_F(RemplacementModele, PrioritiesCloseTheSamePlacesWithAndWithoutDiagnostics) {
    for (uint32_t graine = 1; graine <= 12; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        ReglerGrilleAleatoire(alea);
        const uint32_t places = Info.PlacesParSemaine;
        const uint32_t p = Prof();
        for (uint32_t i = 0, n = 2 + uint32_t(alea()) % 6; i < n; ++i) {
            const uint32_t debut = uint32_t(alea()) % places;
            const uint32_t fin = std::min(debut + uint32_t(alea()) % (2 * Info.PlacesParJour), places - 1);
            TypeDomaine semaines = CDomainePlein;
            if (alea() % 2) {
                semaines = TypeDomaine();
                for (uint32_t w = 1; w <= 52; ++w)
                    if (alea() % 3 != 0) semaines.AjouterSemaine(w);
            }
            Dispo(GenreRessourceEnGenreArticleDispo(Professeur), p, i % 2 ? GD_Priorite2 : GD_Priorite1, debut, fin,
                  semaines);
        }
        JeuAvec({{2, new TContraintePrioriteRemplacementProf(
                         {DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2}, DiagAucun, nullptr)}},
                true);
        const uint32_t e = CoursAEvaluer(1 + graine % 3, {{Professeur, p}}, 0, graine % 4 == 0 ? SemaineA : SemaineAB);
        // With a collector, as the engine has one: its ranges are noted place by place.
        G_Diagnostics = std::make_unique<TDiagnostics>(B, Info.PlacesParSemaine, CDomainePlein);
        Jeu->AppliquerContraintesCoursNumero(e, CSemainesModele, meEvaluerCoursPlacesPossibles, true, {}, *Grille);
        const std::unique_ptr<TDiagnostics> collecteur = std::move(G_Diagnostics);
        TValeursPlaces sans(Info);
        Jeu->AppliquerContraintesCoursNumero(e, CSemainesModele, meEvaluerCoursPlacesPossibles, false, {}, sans);
        uint32_t fermees = 0;
        for (uint32_t s = 0; s < places; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(sans.PlacesJusteImpossibles().GetDomaine(s), Grille->PlacesJusteImpossibles().GetDomaine(s));
            for (uint32_t w = 1; w <= 52; ++w) {
                ASSERT_EQ(sans.Possible(w, s), Grille->Possible(w, s)) << w;
                ASSERT_EQ(sans.DiagnosticsParPlace(s)[w - 1], Grille->DiagnosticsParPlace(s)[w - 1]) << w;
                fermees += !sans.Possible(w, s);
            }
        }
        EXPECT_GT(fermees, 0u);
    }
}

} // namespace
