#pragma once
// The calendar of the course: the closed periods of its calendar bar every place of their
// weeks (DiagPeriodeCloturee, for the course). The closed weeks are those the domain queries
// computed last (TRequetesDomaines::CalculerDomainesClotures), by rank of the calendar.
//
// Main thread only.

#include "engine/constraints/ContraintesCours.h"

class TContraintePeriodesClotureesCours : public TContrainteCours {
    TLX_CLASS(TContraintePeriodesClotureesCours, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};
