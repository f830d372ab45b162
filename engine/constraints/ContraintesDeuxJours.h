#pragma once
// Two subjects of a class kept two days apart: a course carrying one subject of the pair may
// not go on the day of a cousin carrying the other, nor on the day before or after it. The week
// is cyclic: on a grid holding every weekday, the day before the first grid day is the last one
// (its places are forbidden, though the run of open days below does not wrap).
//
// Finaliser then adds day preferences that draw the course to the ends of the runs of days
// still open, so that the pair keeps room for its other courses: days 0, 1, 2, 3 from an end of
// the first run (walking up) and of the last run (walking down) get 0, -10000, -4000, -6000, the
// longer run a further -400 (-200 each when equal), and the first and last day of the week
// +1000 while open.
//
// A child of a subject pair (ContraintesMatieres.h). Main thread only.

#include "engine/constraints/ContraintesCours.h"
#include "foundation/rtl/Set.h"

#include <cstdint>

class TContrainteCoupleMatieres;

class TContrainteDeuxJoursMatiere : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteDeuxJoursMatiere, TContrainteIndirecteCours)
public:
    using TypeJours = TSet<uint8_t, 0, 255>;

    // AContrainteMere is the pair.
    TContrainteDeuxJoursMatiere(const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                                TContrainte* AContrainteMere);

    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    // The inherited range, and the pair's two-days row as the broken rule.
    void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                         uint32_t AFinMatin, uint32_t ADebutSoir) override;

    // The days the course may not go on, collected during the evaluation.
    const TypeJours& JoursInterdits() const { return FJoursInterdits; }

private:
    TContrainteCoupleMatieres& Paire() const;
    // Days all of whose start places carry an availability diagnostic over the weeks.
    void AjouterJoursFermes(const TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);

    TypeJours FJoursInterdits;
};
