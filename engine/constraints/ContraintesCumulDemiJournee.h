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
// The children of subject pairs derive from the same base and name their subjects
// (DefinirMatieres). Main thread only.

#include "data/settings/IntervallesDemiJournees.h"
#include "engine/constraints/ContraintesCours.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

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
    void InitialiserSeuils(uint32_t ASeuilMatin, uint32_t ASeuilSoir, bool ATolerance, const TypeDomaine& ADomaine,
                           uint32_t ASeuilJournee);
    // The current cousin's share added to the accumulations of its day for the weeks of
    // ADomaine (and their twins), except at the places AGenants marks in the way.
    void CumulerCousin(const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces, const TTableauDomaine* AGenants);
    // The accumulations spent on the grids, over the days to evaluate and the weeks.
    void AppliquerSeuils(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine, TypeDiagnostic ADiagJournee,
                         TypeDiagnostic ADiagMatin, TypeDiagnostic ADiagSoir, TypeDiagnostic ADiagMatinOuSoir,
                         TypeGenreDiagnostic AGenreDiagno);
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
