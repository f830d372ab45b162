#pragma once
// The calendar of the course: the closed periods of its calendar bar every place of their
// weeks (DiagPeriodeCloturee, for the course). The closed weeks are those the domain queries
// computed last (TRequetesDomaines::CalculerDomainesClotures), by rank of the calendar. A
// fortnightly father whose children's chosen fortnights are all closed within the weeks evaluated
// gets DiagChoixSemaineCours on those places too.
//
// For substitutes, public holidays bar their days (DiagJourFerie, for the course): the weeks
// left without a working day whole, and each holiday from the first place of its first day to
// the last place of its last. A holiday within one week is barred whatever the weeks
// evaluated; one across weeks only in the evaluated weeks.
//
// For substitutes too, the absences of the resource under evaluation bar the places they cover,
// from their first open place to their last (not widened to whole days), with
// DiagAbsenceRessource for the resource; and a teacher or a room taking part in a class council
// held at a place is barred from that place in the weeks evaluated (DiagPresenceConseil).
//
// Main thread only.

#include "engine/constraints/ContraintesCours.h"

#include <vector>

class TContraintePeriodesClotureesCours : public TContrainteCours {
    TLX_CLASS(TContraintePeriodesClotureesCours, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteJoursFeries : public TContrainteCours {
    TLX_CLASS(TContrainteJoursFeries, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

private:
    // The barred ranges of one Appliquer when they are written in one pass; kept sized.
    std::vector<TypeEtendueInterdite> FEtendues;
};

class TContrainteAbsenceRessource : public TContrainteCours {
    TLX_CLASS(TContrainteAbsenceRessource, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteConseilDeClasse : public TContrainteCours {
    TLX_CLASS(TContrainteConseilDeClasse, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};
