#pragma once
// What sets a calendar control to the school year of a base: its first and last selectable
// dates, the months between them, the weekdays the grid does not work and the public holidays
// forbidden.

#include "ui/controls/VqbsSkinMonthCalendar.h"

class TBaseXiBrv;
class TVqSkinCustomDomaine;

class TPersonnalisationCalendrierBrv : public IPersonnalisationCalendrier {
public:
    enum TOption : uint8_t { SansJoursNonOuvres = 1, SansJoursFeries = 2 };

    // ABase is not owned. ADateMin, ADateMax: 0 for the school year's own dates.
    TPersonnalisationCalendrierBrv(TBaseXiBrv* ABase, uint8_t AOptions = 0, TDateTime ADateMin = 0, TDateTime ADateMax = 0);

    void Personnaliser(IGestionCalendrier& ACalendrier) override;
    // The first day of the grid's week holding ADate (ADate itself without a grid or a first day).
    TDateTime DebutDeSemaine(TDateTime ADate) const;
    void MarquerDates(TDatesMarquees&, const TypeStyleDateMarquees&, TDateTime, TDateTime) override {}
    void AjusterAffichage(int&, int&, bool&, bool&) override {}

private:
    TBaseXiBrv* FBase;
    uint8_t FOptions;
    TDateTime FDateMin, FDateMax;
};

// The same settings on a week-set editor, whose cells are the year's weeks: they run from the
// first day of the grid's week holding the first date to the week of the last one, and a week
// whose working days are all holidays is marked as a holiday week (the days off of the grid are
// no holidays).
void PersonnaliserEditeurDomaine(TVqSkinCustomDomaine& AEditeur, TPersonnalisationCalendrierBrv& APersonnalisation);
