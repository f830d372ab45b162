#pragma once
// Limits per morning, afternoon and day of a quantity cumulated over the courses of the
// resource evaluated: the places (or weighted places) of the course under evaluation at each
// candidate start place, plus those of every cousin on the same day.
//
// TContrainteCumulDemiJournee (abstract, indirect) owns four intermediate grids — morning,
// afternoon, morning-or-afternoon (the two half-days taken together), day — and six
// accumulations per place and week. Initialiser sets each active grid to the limit less the
// course's own share at each start place, plus one; each cousin adds its share to the
// accumulations of its day; Finaliser spends the accumulations, and a start place left below 1
// is forbidden with the child's diagnostic. Where the lunch range splits the day is read in the
// context's half-day information (the lunch-service constraint works it out per start place).
// With twin weeks cumulated, a week and its twin share one value, limits are doubled, weekly
// courses count double, and overruns are reported divided by 4.
//
// The children give the quantity and the limits:
//
//   TContrainteMaxHeureRessource    the most places of a teacher or a class per morning,
//                                   afternoon and day (twice in the catalogue: weeks alone, then
//                                   twin weeks cumulated);
//   TContraintePoidsPedagogiques    the most teaching weight of a class per morning, afternoon
//                                   and day.
//
//   TContrainteMaxHeuresMatiere     the most places of a pair of subjects per half-day and per
//                                   day (a subject pair's child, weeks alone and twin weeks);
//   TContrainteIncompatibiliteMatiere  the two subjects of a pair not in one half-day, or not on
//                                   one day (a subject pair's child).
//
// The subject-pair children are made through the pair's makers, which this unit sets. Main
// thread only.

#include "data/settings/IntervallesDemiJournees.h"
#include "engine/constraints/ContraintesCours.h"
#include "engine/grid/Diagnostics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TContrainteCoupleMatieres;
class TCumulParPlace;
class TTableauDomaine;

class TContrainteCumulDemiJournee : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteCumulDemiJournee, TContrainteIndirecteCours)
public:
    TContrainteCumulDemiJournee(const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                                bool ACumulerSemainesJumelles, TContrainte* AContrainteMere);
    ~TContrainteCumulDemiJournee() override;

    // The inherited text, then " - cumul jumelles AB" with twin weeks cumulated.
    String StrPourTrace() const override;
    // The inherited initialisation, then the six accumulations taken from their pool.
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    // The accumulations given back, then the inherited finalisation.
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    // The share of the course under evaluation at one start place of week ASemaine: by default
    // its encroachment itself.
    virtual void ContributionCoursAEvaluer(uint32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                           TypeDJEmpietees& AResult);
    // The share of the current cousin on day AJour of week ASemaine, from its raw counts: by
    // default the counts themselves.
    virtual void ContributionCousin(uint32_t ASemaine, uint32_t AJour, const TypeDJEmpietees& AContribution,
                                    TValeursPlaces& AValeursPlaces, TypeDJEmpietees& AResult);

    bool CumulerSemainesJumelles() const { return FCumulerSemainesJumelles; }
    uint32_t Matiere1() const { return FMatiere1; }
    uint32_t Matiere2() const { return FMatiere2; }
    bool SeuilMatinActif() const { return FSeuilMatinActif; }
    bool SeuilSoirActif() const { return FSeuilSoirActif; }
    bool SeuilJourneeActif() const { return FSeuilJourneeActif; }

protected:
    // The subjects named by the decrements (a subject pair's); 0 for none.
    void DefinirMatieres(uint32_t AMatiere1, uint32_t AMatiere2) {
        FMatiere1 = AMatiere1;
        FMatiere2 = AMatiere2;
    }
    // The limits (0: none), raised by half a sequence with the tolerance; each active grid set
    // to the limit less the course's share plus one at each start place of ADomaine.
    void InitialiserSeuils(uint32_t ASeuilMatin, uint32_t ASeuilSoir, bool ATolerance,
                           const TypeDomaine& ADomaine, uint32_t ASeuilJournee);
    // The current cousin's share added to the accumulations of its day for the weeks of
    // ADomaine (and their twins), except at the places AGenants marks in the way.
    void CumulerCousin(const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces,
                       const TTableauDomaine* AGenants);
    // The accumulations spent on the grids, over the days to evaluate and the weeks.
    void AppliquerSeuils(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                         TypeDiagnostic ADiagJournee, TypeDiagnostic ADiagMatin, TypeDiagnostic ADiagSoir,
                         TypeDiagnostic ADiagMatinOuSoir, TypeGenreDiagnostic AGenreDiagno);
    // The context's table of places where cousins are in the way; nil under over-diagnosis.
    const TTableauDomaine* GenantsPourCumul() const;

    uint32_t FMatiere1 = 0;
    uint32_t FMatiere2 = 0;
    std::unique_ptr<TCumulParPlace> FCumulMatin;
    std::unique_ptr<TCumulParPlace> FCumulSoir;
    std::unique_ptr<TCumulParPlace> FCumulJoker;
    std::unique_ptr<TCumulParPlace> FCumulJournee;
    std::unique_ptr<TCumulParPlace> FCumulJokerMatin;
    std::unique_ptr<TCumulParPlace> FCumulJokerSoir;
    bool FSeuilMatinActif = false;
    bool FSeuilSoirActif = false;
    bool FSeuilJourneeActif = false;
    bool FCumulerSemainesJumelles;

private:
    // The courses an accumulation names at a place and week, into FGenantsPlace.
    void GenantsDe(const TCumulParPlace& ACumul, uint32_t APlace, uint32_t ASemaine);
    void AjouterAuxCumuls(uint32_t ASemaine, uint32_t AJour, const TypeDJEmpietees& AContribution,
                          const TTableauDomaine* AGenants, uint32_t APere);

    std::vector<uint32_t> FGenantsPlace; // kept so that no decrement allocates
};

class TContrainteMaxHeureRessource : public TContrainteCumulDemiJournee {
    TLX_CLASS(TContrainteMaxHeureRessource, TContrainteCumulDemiJournee)
public:
    using TContrainteCumulDemiJournee::TContrainteCumulDemiJournee;

    // The default rule; a teacher or a class with a morning, afternoon or day maximum.
    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    // Only a cousin linked to the resource evaluated itself.
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContraintePoidsPedagogiques : public TContrainteCumulDemiJournee {
    TLX_CLASS(TContraintePoidsPedagogiques, TContrainteCumulDemiJournee)
public:
    TContraintePoidsPedagogiques(const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                                 TContrainte* AContrainteMere);
    ~TContraintePoidsPedagogiques() override;

    // The default rule; a weight limit set; a class or a class part.
    bool Applicable(const TypeDomaine& ADomaine) const override;
    // Also the weight of each place of the course under evaluation, per week.
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    // The weights of the places of the course's span that fall in the half-days.
    void ContributionCoursAEvaluer(uint32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                   TypeDJEmpietees& AResult) override;
    // Every count times the cousin's weight for the class.
    void ContributionCousin(uint32_t ASemaine, uint32_t AJour, const TypeDJEmpietees& AContribution,
                            TValeursPlaces& AValeursPlaces, TypeDJEmpietees& AResult) override;

private:
    // Weeks 1 to 52: the weight of each place of the course under evaluation; kept sized from
    // one evaluation to the next.
    std::array<std::vector<int32_t>, 52> FMasquePoidsCoursAEvaluer;
};

// The children of a subject pair: their mother is the pair (TContrainteCoupleMatieres).
class TContrainteCumulMatieres : public TContrainteCumulDemiJournee {
    TLX_CLASS(TContrainteCumulMatieres, TContrainteCumulDemiJournee)
public:
    // The subjects are the pair's.
    TContrainteCumulMatieres(const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                             bool ACumulerSemainesJumelles, TContrainte* AContrainteMere);

    TContrainteCoupleMatieres* Couple() const { return FCouple; }

protected:
    // The inherited range, naming the pair's rule of the half-days or of the day.
    void PlagerViolationRegles(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                               uint32_t AFinMatin, uint32_t ADebutSoir, uint32_t AReglesDemiJournee,
                               uint32_t AReglesJournee);
    // The encroachment of the places of the course under evaluation that carry the pair's
    // subjects.
    void PlacesDuCouple(uint32_t ASemaine, const TypeDJEmpietees& AEmpietees, TypeDJEmpietees& AResult) const;
    // The solver's weight of grouping a subject (signed).
    int32_t PoidsRegroupement() const;
    // A plain increment (no diagnostic) over the start places meeting the places ADebut..AFin of
    // the week, for a course of ADuree places; nothing when the range is empty.
    void IncrementerSurPlage(TValeursPlaces& AValeursPlaces, uint32_t ASemaine, uint32_t ADebut,
                             uint32_t AFin, uint32_t ADuree, int32_t AValeur) const;
    // The same over the previous and the next day of AJour (when they exist).
    void IncrementerJoursVoisins(TValeursPlaces& AValeursPlaces, uint32_t ASemaine, uint32_t AJour,
                                 uint32_t ADuree, int32_t AValeur) const;

    TContrainteCoupleMatieres* FCouple;
};

class TContrainteMaxHeuresMatiere : public TContrainteCumulMatieres {
    TLX_CLASS(TContrainteMaxHeuresMatiere, TContrainteCumulMatieres)
public:
    using TContrainteCumulMatieres::TContrainteCumulMatieres;

    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    // Only a cousin that carries one of the pair's subjects, over the weeks the course carries
    // one of them.
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                         uint32_t AFinMatin, uint32_t ADebutSoir) override;

    // The places of the course that carry the pair's subjects.
    void ContributionCoursAEvaluer(uint32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                   TypeDJEmpietees& AResult) override;
    // The cousin's counts; weeks alone, the grid is drawn toward spreading the subjects.
    void ContributionCousin(uint32_t ASemaine, uint32_t AJour, const TypeDJEmpietees& AContribution,
                            TValeursPlaces& AValeursPlaces, TypeDJEmpietees& AResult) override;
};

class TContrainteIncompatibiliteMatiere : public TContrainteCumulMatieres {
    TLX_CLASS(TContrainteIncompatibiliteMatiere, TContrainteCumulMatieres)
public:
    using TContrainteCumulMatieres::TContrainteCumulMatieres;

    // Limits of 1: per half-day when the pair has a same-half-day rule, per day when it has a
    // same-day rule.
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                         uint32_t AFinMatin, uint32_t ADebutSoir) override;

    // 1 for each half-day and the day where the course carries one of the subjects.
    void ContributionCoursAEvaluer(uint32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                   TypeDJEmpietees& AResult) override;
    // 1 where a cousin of the other subject lies; nothing for one of the same subject.
    void ContributionCousin(uint32_t ASemaine, uint32_t AJour, const TypeDJEmpietees& AContribution,
                            TValeursPlaces& AValeursPlaces, TypeDJEmpietees& AResult) override;

    bool Mat1DansCousin() const { return FMat1DansCousin; }
    bool Mat2DansCousin() const { return FMat2DansCousin; }

private:
    bool FMat1DansCousin = false;
    bool FMat2DansCousin = false;
};
