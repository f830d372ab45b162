#pragma once
// The spread of the classes' load over the weeks and the grouping of the courses of a class's
// parts; ordinary set only (the substitute set eliminates them).
//
// TContrainteRepartitionSemaine (level 2, best-place evaluations) rewards the weeks in which
// the classes of the course are less loaded: per class (or part) of the course, each week gets
// the gap between the class's most loaded week and its own placed load (the course itself left
// out); the gaps are summed over the classes, lowered by the smallest sum, capped at the places
// of a day and turned into 2 points per sequence added to every place of the week.
// The gaps depend on the course and the weeks alone: they serve every resource of the course
// evaluated over the same weeks in one application of its constraints.
//
// TContrainteRegroupementCoursDePartie (level 2, best-place evaluations of a class part, not at
// a single place) adds half of the Regroupement weight at the places held by the placed courses
// of the other parts of the class that share no pupil with the evaluated part.
//
// TContrainteRepartitionQuinzaineMemeMatiere (level 3, a class or part, a fortnightly course,
// when the calculation asks for it) sums per week the durations of the cousins sharing a subject
// with the course and forbids the more loaded fortnight to a course of the other one
// (DiagRepartitionQuinzaine).
//
// Main thread only.

#include "engine/constraints/ContraintesCours.h"
#include "foundation/collections/EnsembleDe.h"

#include <array>
#include <cstdint>
#include <vector>

class TContrainteRepartitionSemaine : public TContrainteCours {
    TLX_CLASS(TContrainteRepartitionSemaine, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    // Week w at index w - 1: the summed load gap of the last Appliquer.
    const std::array<int32_t, 52>& SommeDeltaDureesPlacees() const { return FSommeDeltaDureesPlacees; }

private:
    // FSommeDeltaDureesPlacees for the course under evaluation and the weeks.
    void CalculerEcarts(const TypeDomaine& ADomaine);
    // Adds the load gaps of the classes and parts of the current course.
    void TraiterCoursCourant();

    std::array<int32_t, 52> FSommeDeltaDureesPlacees{};
    TypeDomaine FDomaine;
    // What the gaps were computed for: the context's application of the course (0 when they
    // are not to be reused) and the course.
    uint64_t FApplicationCalculee = 0;
    uint32_t FCoursCalcule = 0;
};

class TContrainteRegroupementCoursDePartie : public TContrainteCours {
    TLX_CLASS(TContrainteRegroupementCoursDePartie, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

private:
    uint32_t FNumeroPartieCourante = 0;
    TypeEnsembleCardinal FListePartiesNonLiees;
    TypeDomaine FDomaine;
    TValeursPlaces* FValeursPlaces = nullptr; // during Appliquer only
};

class TContrainteRepartitionQuinzaineMemeMatiere : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteRepartitionQuinzaineMemeMatiere, TContrainteIndirecteCours)
public:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;

    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

private:
    // Week w at index w - 1, between Initialiser and Finaliser.
    std::array<int32_t, 52> FNbCoursQMemeSemaine{};
    std::vector<uint32_t> FMatieres; // reused
};
