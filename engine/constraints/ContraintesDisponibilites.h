#pragma once
// The availabilities of the course and of its resources, and the week changes of
// variable-headcount groups.
//
// TContrainteIndisponibilitesEtVoeuxCours (level 1) reads the rows of the course (of its father
// for a child): the weeks of a fortnight the course did not choose are forbidden everywhere
// (DiagChoixSemaineCours); in the other weeks its hard unavailabilities are forbidden, its soft
// ones cost 10 and are forbidden unless their diagnostic is off, its wishes weigh VoeuCours; its
// placed siblings (same identifier and calendar) weigh half of Regroupement at their place.
//
// TContrainteIndisponibilitesEtVoeuxRessource (level 2) does the same with the rows of the
// resource under evaluation (a part reads its class's, a grouped room its topmost group's),
// records them for the best-place scoring, and closes the establishment's free half-days. In
// the substitute set a hard or soft unavailability does not hold where the resource has a
// priority availability at the same place and week.
//
// TContrainteChangementSemaineGAEV (level 2, substitute set) keeps a course of a part of a
// variable-headcount partition in its own weeks.
//
// Main thread only.

#include "engine/constraints/ContraintesCours.h"

#include <cstdint>
#include <vector>

class TContrainteIndisponibilitesEtVoeuxCours : public TContrainteCours {
    TLX_CLASS(TContrainteIndisponibilitesEtVoeuxCours, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

private:
    // During Appliquer only: the weeks left after the week choice and the grid.
    TypeDomaine FDomaine;
    TValeursPlaces* FValeursPlaces = nullptr;
};

class TContrainteIndisponibilitesEtVoeuxRessource : public TContrainteCours {
    TLX_CLASS(TContrainteIndisponibilitesEtVoeuxRessource, TContrainteCours)
public:
    // ASaufPrioriteRemplacement: the priority availabilities lift the unavailabilities.
    TContrainteIndisponibilitesEtVoeuxRessource(const TypeDiagnostics& ADiagnostics, bool ASaufPrioriteRemplacement,
                                                TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    bool SaufPrioriteRemplacement() const { return FSaufPrioriteRemplacement; }

private:
    void JoursLibresEtablissement(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);

    bool FSaufPrioriteRemplacement;
    // Per place of the week, the weeks of a priority availability of the resource (substitute
    // set only); kept sized from one evaluation to the next.
    std::vector<TypeDomaine> FPlacesPrioritaires;
};

class TContrainteChangementSemaineGAEV : public TContrainteCours {
    TLX_CLASS(TContrainteChangementSemaineGAEV, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};
