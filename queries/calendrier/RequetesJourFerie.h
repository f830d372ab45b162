#pragma once
// The public holidays met by a course: week by week, the day of its place is looked up among
// the holidays (the whole day, so a holiday holding that day's midnight counts), and, when
// asked, a day outside the school year counts as met too.

#include "data/valuetypes/PlaceEtDuree.h"
#include "data/xi/BaseXi.h"

#include <cstdint>
#include <map>

class TParametresAnnee;
class TParametresGrille;
class TRequetesPlaces;
class TXiJourFerie;

// For each holiday met (by article number), the weeks in which the course meets it.
using TSemainesParJourFerie = std::map<uint32_t, TypeDomaine>;

class TRequetesJourFerie : public TRequetesXi {
    TLX_CLASS(TRequetesJourFerie, TRequetesXi)
public:
    TRequetesJourFerie(TXiJourFerie* AJoursFeries, TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                       TRequetesPlaces* APlaces)
        : FJoursFeries(AJoursFeries), FAnnee(AAnnee), FGrille(AGrille), FPlaces(APlaces) {}

    // Whether one of the course's weeks falls on a holiday (or, with AHorsAnnee, outside the
    // school year). Without ASemaines the answer comes at the first holiday met; with it every
    // week is looked at and each holiday met gains the weeks it takes (a holiday not yet in the
    // map starts from no week).
    bool CoursUnJourFerie(const TypePlaceEtDuree& ACours, TSemainesParJourFerie* ASemaines,
                          bool AHorsAnnee) const;

private:
    TXiJourFerie* FJoursFeries;
    TParametresAnnee* FAnnee;
    TParametresGrille* FGrille;
    TRequetesPlaces* FPlaces;
};
