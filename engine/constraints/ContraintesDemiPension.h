#pragma once
// Inter-class breaks and lunch services.
//
// TContrainteRecreation (level 2) keeps a course that must respect the inter-class breaks from
// straddling them for its classes: a break lies just before its place of the day, so a course
// may not cover both that place and the one before it. A heterogeneous father is checked child
// by child, each at its offset in the father.
//
// TContrainteDeDemiPension (level 3) keeps for each resource of the course (teacher of one
// occurrence, class, class part; not rooms) at least one lunch service free on its lunch days,
// and one service that is free and not full: two intermediate grids hold, per week and start
// place, the services left open to the resource if the course starts there (all active
// services, then only the free and not full ones); a start place left with none is forbidden.
// A teacher's free services are all the active ones, less those its other courses take. In
// Finaliser it works out, per day and week, where the morning ends and the afternoon begins
// once the resource has eaten (the limits before the course and, per start place, after it)
// and how many places of the course fall in each half-day, which the cumulative half-day
// constraints read; classes and class parts get +10 where the least filled services stay open.
//
// Both are in the ordinary and the substitute set; main thread only.

#include "data/valuetypes/BitSet.h"
#include "engine/constraints/ContraintesCours.h"

#include <cstdint>
#include <vector>

class TMasqueCours;

class TContrainteRecreation : public TContrainteCours {
    TLX_CLASS(TContrainteRecreation, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    // The default rule; the course respects the breaks; a class or a class part; a break active.
    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

private:
    // One course (the evaluated one, or a child at its offset).
    void TraiterCours(uint32_t ADecalage, uint32_t ADuree);

    TValeursIntermediaires* FValeursIntermediaires = nullptr; // lent by the grid during Appliquer
    TypeDomaine FDomaine;
    std::vector<uint32_t> FFils; // the children of a heterogeneous father; kept from one call to the next
};

class TContrainteDeDemiPension : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteDeDemiPension, TContrainteIndirecteCours)
public:
    TContrainteDeDemiPension(const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                             TContrainte* AContrainteMere);
    ~TContrainteDeDemiPension() override;

    // The default rule; lunch managed; not a room; a teacher of one occurrence; and the course
    // can keep clear of some service. Sets the resource's lunch days.
    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    // Bit d: the resource evaluated takes lunch on day d.
    uint32_t JoursConcernesRessource() const { return FJoursConcernesRessource; }

private:
    // DiagAucun when the diagnostic is off or the resource does not eat that day.
    TypeDiagnostic DiagnosticDuJour(uint32_t AJour, TypeDiagnostic ADiagnostic) const;
    // Whether a course of ALongueur places, first place as early as APremiere and span ending at
    // AFin, overlaps every active service wherever it goes.
    bool ToucheTousLesServices(uint32_t APremiere, uint32_t AFin, uint32_t ALongueur) const;
    // DJAvant, DJApres and DJEmpietees of a lunch day and week.
    void CalculerDJ(uint32_t AJour, uint32_t ASemaine, bool AEnBloc);
    void Tracer(const TypeDomaine& ADomaine) const;

    mutable uint32_t FJoursConcernesRessource = 0;
};

// The first and last offsets the course under evaluation occupies in the week: from its mask
// when there is one, else its whole span. False when the course is not there that week.
bool BornesCoursDansSemaine(const TMasqueCours* AMasque, uint32_t ADuree, uint32_t ASemaine,
                            uint32_t& APremiere, uint32_t& ADerniere);
