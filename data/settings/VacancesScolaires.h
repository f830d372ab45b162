#pragma once
// The national school holidays by zone, read from "vacances.xml" beside the executable, to
// propose the dates of a new school year:
//
//     <calendrier>
//       <zone libelle="A">
//         <vacances debut="2024-07-06" fin="2024-09-02"/>   last day of lessons, day they resume
//       ...
//
// A holiday is the days strictly between debut and fin. The reading keeps the holidays of one
// school year (of one calendar year for Nouvelle-Calédonie and Wallis-et-Futuna), clipped to
// the window of that year; a zone with two holidays or fewer counts as undefined.

#include "data/valuetypes/IntervalDateTime.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeZoneDeVacances : uint8_t {
    ZoneNulle,
    ZoneA,
    ZoneB,
    ZoneC,
    ZoneCorse,
    ZoneGuadeloupe,
    ZoneMartinique,
    ZoneGuyane,
    ZoneReunion,
    ZoneMayotte,
    ZoneCaledonie,
    ZonePolynesie,
    ZoneStPierreMiquelon,
    ZoneWallisFutuna
};
TLX_ENUM(TypeZoneDeVacances, ZoneNulle, ZoneA, ZoneB, ZoneC, ZoneCorse, ZoneGuadeloupe, ZoneMartinique,
         ZoneGuyane, ZoneReunion, ZoneMayotte, ZoneCaledonie, ZonePolynesie, ZoneStPierreMiquelon, ZoneWallisFutuna)

// The zone's label in the holiday file ("" for ZoneNulle, "A", "Réunion"...).
String LibelleZoneDeVacances(TypeZoneDeVacances AZone);
// The zones whose school year runs with the calendar year.
bool EstZoneAnneeCivile(TypeZoneDeVacances AZone);
// "vacances.xml" in the folder of the executable.
String FichierVacancesScolaires();

class TRecuperateurDatesAnneeScolaireZone {
public:
    // Reads the holiday file at construction. A malformed document raises EDOMException and
    // a malformed date EConvertError; a missing file or zone gives no holidays.
    TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateLimitePourCalcul,
                                        TDateTime ADateDepartPourCalcul);
    TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateLimitePourCalcul,
                                        TDateTime ADateDepartPourCalcul, const String& AFichier);

    // The day lessons resume after the holiday around 1 August (1 January); 0 when none.
    TDateTime GetDateDebutAnneeScolaire() const;
    // The last day of lessons before the holiday around 31 July (31 December); 0 when none.
    TDateTime GetDateFinAnneeScolaire() const;
    bool LesVacancesScolairesSontDefinies() const { return !FVacances.empty(); }
    // Each holiday as the days without lessons: from the day after debut to the day before fin.
    void GetVacancesFeries(TIntervalDatetimeDynArray& AVacances) const;

    // The holidays kept, as (debut, fin) of the file.
    const TIntervalDatetimeDynArray& Vacances() const { return FVacances; }
    uint16_t AnneePourCalcul() const { return FAnneePourCalcul; }

private:
    void Lire(const String& AFichier);

    TIntervalDatetimeDynArray FVacances;
    uint16_t FAnneePourCalcul = 0;
    TypeZoneDeVacances FZone;
};

// The dates proposed for a new base: 1 September of this year and 363 days later, or, in a
// French distribution, the school year of zone A read from the holiday file.
void ProposerDatesAnneeScolaire(TDateTime& APremiere, TDateTime& ADerniere, bool& ADepuisFichier);
