// Two subjects kept two days apart through the engine's ordinary set: the days around a cousin
// of the other subject closed, the week's wrap-around on a grid of every weekday, and the day
// preferences towards the ends of the runs of open days.

#include "engine/constraints/ContraintesDeuxJours.h"

#include "engine/evaluation/WinEvaluation.h"
#include "engine/tests/MatieresEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DeuxJoursMatieres : public MatieresEssai {
protected:
    std::vector<uint32_t> JoursInterdits() const {
        const TContrainteCoupleMatieres* paire = Matieres().PaireGardee(0);
        const auto* fille = paire ? static_cast<const TContrainteDeuxJoursMatiere*>(paire->FilleGardee(::DeuxJours))
                                  : nullptr;
        std::vector<uint32_t> jours;
        if (fille)
            for (uint32_t j = 0; j < 7; ++j)
                if (fille->JoursInterdits().Contains(uint8_t(j))) jours.push_back(j);
        return jours;
    }
    // The days (by their first start place) closed by the rule.
    std::vector<uint32_t> JoursFermes() const {
        std::vector<uint32_t> jours;
        const std::vector<uint32_t> places = Interdites(DiagMatieresIncompatiblesDeuxJours);
        for (uint32_t p : places)
            if (jours.empty() || jours.back() != p / Info.PlacesParJour) jours.push_back(p / Info.PlacesParJour);
        return jours;
    }
    // The value the rule's preferences leave at the first start place of each day.
    std::vector<int32_t> ValeursJours() const {
        std::vector<int32_t> v;
        for (uint32_t j = 0; j < Info.JoursParSemaine; ++j) v.push_back(Grille->GetValeur(Semaine, j * Info.PlacesParJour));
        return v;
    }
};

TEST_F(DeuxJoursMatieres, ACousinOfTheOtherSubjectClosesItsDayAndTheDaysAround) {
    struct Cas {
        const char* Nom;
        std::initializer_list<uint32_t> Semaine; // the weekdays the grid holds
        uint32_t JourCousin;
        std::vector<uint32_t> Fermes, Interdits;
    };
    const Cas cas[] = {
        {"Monday to Saturday, third day", {0, 1, 2, 3, 4, 5}, 2, {1, 2, 3}, {1, 2, 3}},
        // The day before the first is the last: its places close, the runs do not wrap.
        {"every weekday, first day", {0, 1, 2, 3, 4, 5, 6}, 0, {0, 1, 6}, {0, 1}},
        {"every weekday, last day", {0, 1, 2, 3, 4, 5, 6}, 6, {0, 5, 6}, {5, 6}},
        // Monday, Wednesday, Friday: no grid day is next to another.
        {"days apart", {0, 2, 4}, 1, {1}, {1}},
        {"Monday to Friday, first day", {0, 1, 2, 3, 4}, 0, {0, 1}, {0, 1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        ChangerGrille(c.Semaine);
        Regle(Ma, Mb, ::DeuxJours);
        Cousin(c.JourCousin * Info.PlacesParJour + 3, 1, Mb);
        Evaluer(AEvaluer(1, Ma));
        EXPECT_EQ(JoursFermes(), c.Fermes);
        EXPECT_EQ(JoursInterdits(), c.Interdits);
    }
}

TEST_F(DeuxJoursMatieres, OnlyACousinOfTheOtherSubjectCounts) {
    // A rule whose order does not matter is stored both ways.
    Regle(Ma, Mb, ::DeuxJours);
    Regle(Mb, Ma, ::DeuxJours);
    Cousin(23, 1, Ma);
    Evaluer(AEvaluer(1, Ma));
    EXPECT_TRUE(Interdites(DiagMatieresIncompatiblesDeuxJours).empty());
    EXPECT_TRUE(JoursInterdits().empty());
    Evaluer(AEvaluer(1, Mb));
    EXPECT_EQ(JoursFermes(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(DeuxJoursMatieres, APreferenceDrawsTheCourseToTheEndsOfTheRunsOfOpenDays) {
    struct Cas {
        const char* Nom;
        std::initializer_list<uint32_t> Semaine;
        int32_t JourCousin; // -1: none
        std::vector<int32_t> Valeurs;
    };
    const Cas cas[] = {
        // One run, the whole week; the pass for rank 3 reaches days 2 and 3 again.
        {"six days, no cousin", {0, 1, 2, 3, 4, 5}, -1,
         {-400 + 1000, -10400, -4400 - 6400, -4400 - 6400, -10400, -400 + 1000}},
        // Runs of one day on either side, of the same length.
        {"five days, cousin on the third", {0, 1, 2, 3, 4}, 2, {-200 + 1000, 0, 0, 0, 200 + 1000}},
        // The first run shorter than the last one.
        {"five days, cousin on the first", {0, 1, 2, 3, 4}, 0, {0, 0, -400, -10400, -400 + 1000}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        ChangerGrille(c.Semaine);
        Regle(Ma, Mb, ::DeuxJours);
        if (c.JourCousin >= 0) Cousin(uint32_t(c.JourCousin) * Info.PlacesParJour + 3, 1, Mb);
        Evaluer(AEvaluer(1, Ma));
        EXPECT_EQ(ValeursJours(), c.Valeurs);
    }
}

TEST_F(DeuxJoursMatieres, ADayClosedByAvailabilitiesEndsARun) {
    // Wednesday closed for the establishment: runs Monday-Tuesday and Thursday-Friday, of the
    // same length; each day of a run of two is both ends' rank 0 and 1.
    TypeDemiJoursLibres libres{};
    libres[Matin][2] = libres[ApresMidi][2] = true;
    B->ParametresGrille()->ChargerJoursLibres(libres);
    Regle(Ma, Mb, ::DeuxJours);
    Evaluer(AEvaluer(1, Ma));
    EXPECT_EQ(JoursInterdits(), (std::vector<uint32_t>{2}));
    EXPECT_EQ(ValeursJours(), (std::vector<int32_t>{-10400 + 1000, -10400, 0, -9600, -9600 + 1000}));
}

TEST_F(DeuxJoursMatieres, EachIncompatibleCourseLowersTheDaysToRemoveOnceInABestPlaceSearch) {
    struct Cas {
        const char* Nom;
        TypeModeEvaluationCours Mode;
        bool Freres; // the two cousins are children of one father
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {"two courses", meEvaluerCoursMeilleurePlace, false, 1},
        {"two children of one father", meEvaluerCoursMeilleurePlace, true, 2},
        {"not in a best-place search", meEvaluerCoursPlacesPossibles, false, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        Regle(Ma, Mb, ::DeuxJours);
        if (c.Freres) {
            const uint32_t pere = UnCours(CoursPere, 0, 12, 2);
            ModifierCours(pere, [](TypeCours& x) { x.Etat = Pose; });
            for (uint32_t i = 0; i < 2; ++i) {
                const uint32_t fils = UnCours(CoursFils, pere, i, 1, Mb);
                ModifierCours(fils, [](TypeCours& x) { x.Etat = Pose; });
                Lien(fils, Classe, LaClasse);
            }
        } else {
            Cousin(12, 1, Mb);
            Cousin(33, 1, Mb);
        }
        Cousin(45, 1, Ma); // its own subject: not an incompatible course
        NombreJoursASucrer = 3;
        Evaluer(AEvaluer(1, Ma), {}, c.Mode);
        EXPECT_EQ(NombreJoursASucrer, c.Attendu);
    }
    NombreJoursASucrer = 0;
}

} // namespace
