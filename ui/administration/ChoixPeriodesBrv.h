#pragma once
// The period chooser bound to a school base: one strip per calendar of the base (at most two)
// cut at its periods, with their colours, their names (the abbreviation where the name does not
// fit) and their dates as hints; the closed periods shown closed; a period given at first
// selected.

#include "ui/controls/VqChoixPeriode.h"

class TBaseXiBrv;

class TVqChoixPeriodesBrivel : public TVqChoixPeriodes {
public:
    explicit TVqChoixPeriodesBrivel(QWidget* AParent = nullptr);

    // Shows the base's calendars, APeriode selected (0 or the whole year: none); false, and
    // nothing changed but the base kept, without a base or a calendar.
    bool InitialiserDepuisBase(TBaseXiBrv* ABase, uint32_t APeriode = 0);
    // The period a strip cell stands for: the whole year for an empty domain, the school year's
    // own weeks or the complete domain; else, among the periods of the calendar of that rank, the
    // first that holds the domain's first week. 0 when none.
    uint32_t PeriodeDuDomaine(int ARangCalendrier, const TypeDomaine& ADomaine) const;

    TColor CouleurPeriode(int ARangCalendrier, const TypeDomaine& ADomaine) const;
    QString InfoPeriode(int ARangCalendrier, const TypeDomaine& ADomaine) const;
    QString NomPeriode(int ARangCalendrier, const TypeDomaine& ADomaine) const;

private:
    TBaseXiBrv* FBase = nullptr;
};
