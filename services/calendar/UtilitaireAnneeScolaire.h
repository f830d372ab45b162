#pragma once
// Carrying the week domains of one school year into the next, and the small routines that
// prepare and finish a change of school year.
//
// Week numbers are those of the old year (1 = its first week). With a shift S (the old week
// number of the new week 1, minus one), old week w becomes new week w - S:
//
//     old  1  2  3 ... 50 | 51 52 53
//     new       1 ... 48 | 49 50 51      S = 2, new year ends at old week 53
//
// The services that shift the year and the merge of bases pass every domain they carry
// through one utility and rely on its exact result.

#include "declarations/calendar/ServiceChangementAnneeScolaire.h"
#include "data/settings/VacancesScolaires.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <functional>

#include <vector>

class TBaseXiBrv;

// The meeting sessions whose day lies outside the year from APremiere to ADerniere (by the day).
std::vector<uint32_t> SessionsRencontreHorsAnnee(TBaseXiBrv* ABase, TDateTime APremiere, TDateTime ADerniere);

class TUtilitaireAnneeScolaire {
public:
    // AAncienNbSemaines: old week of the old last date; ADecalage: (old week of the new first
    // date) - 1; ANouvelleDerniereSemaine: old week of the new last date.
    TUtilitaireAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines, int32_t ADecalage,
                             int32_t ANouvelleDerniereSemaine)
        : FDecaler(APourDecalage), FAncienNbSemaines(AAncienNbSemaines), FNouvellePremiereSemaine(ADecalage + 1),
          FNouvelleDerniereSemaine(ANouvelleDerniereSemaine), FDecalage(ADecalage) {}

    // Rewrites ADomaine in the new year's numbering. False (and the domain emptied) only when
    // none of its weeks falls into the new year. ACompleterDomaine: a domain that began (ended)
    // with the old year also covers the weeks the new year adds before (after) it.
    // AAnneeCompleteSiAnneeScolaire: a result covering the whole new year becomes the full
    // domain. Never raises.
    bool DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                  bool AAnneeCompleteSiAnneeScolaire) const;

    bool Decaler() const { return FDecaler; }
    int32_t Decalage() const { return FDecalage; }

private:
    // New weeks 1 to the new year's last week (at most 52).
    TypeDomaine NouvelleAnnee() const;

    bool FDecaler;
    int32_t FAncienNbSemaines;
    int32_t FNouvellePremiereSemaine;
    int32_t FNouvelleDerniereSemaine;
    int32_t FDecalage;
};

// The first day on or after day 1 of AMois of today's calendar year that falls on the grid's
// first day of the week (APremierJourSemaine: 1 = Sunday ... 7 = Saturday).
TDateTime DatePremierJourGrilleDuMois(uint32_t APremierJourSemaine, int32_t AMois);

// Finds the holiday zone of an academy by its name; false when the academy is unknown.
using TTrouveurAcademie = std::function<bool(const String& AAcademie, TypeZoneDeVacances& AZone)>;

// The defaults of a change of school year for ABase (nil: no base). With AAvecZoneDeVacances
// and an academy the finder knows, the dates are the zone's next school year from the holiday
// file; otherwise (or when the file gives none) the first grid week start on or after
// 1 September of this year and 363 days later.
void InitialiserChangementAnneeScolaire(TBaseXiBrv* ABase, bool AAvecZoneDeVacances,
                                        TypeChangementAnneeScolaire& AParametres,
                                        const TTrouveurAcademie& ATrouverAcademie = {});

// What a client shows after a change of school year: the calendar period to make current (the
// only one of the base, else 0) and the weeks to select (the whole new year).
struct TEtatApresChangementAnnee {
    uint32_t PeriodeCourante = 0;
    TypeDomaine SemainesSelectionnees;
};
TEtatApresChangementAnnee ActualiserApresChangementAnneeScolaire(TBaseXiBrv* ABase);
