#pragma once
// Local wall-clock times and UTC in a named time zone (an IANA identifier, "Europe/Paris"),
// through ICU's zones, and the iCalendar description of a zone (VTIMEZONE).
//
// A local time converts only when it exists once in the zone: the hour skipped when clocks go
// forward and the hour repeated when they go back both fail, as an unknown zone does.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <memory>
#include <vector>

namespace fuseau_messages {
inline constexpr const char16_t* RS_TempsInvalide_SS =
    u"L'heure %s n'est pas valide ou est ambigüe dans le fuseau horaire \"%s\".";
} // namespace fuseau_messages

// One zone, looked up once: a calendar converts all its times through it.
class TZoneHoraire {
public:
    explicit TZoneHoraire(const String& AFuseauHoraire);
    ~TZoneHoraire();
    TZoneHoraire(const TZoneHoraire&) = delete;
    TZoneHoraire& operator=(const TZoneHoraire&) = delete;

    const String& Nom() const { return FNom; }
    bool Connue() const;
    bool TryTempsEnTempsUtc(TDateTime ATemps, TDateTime& ATempsUtc) const;
    bool TryTempsUtcEnTemps(TDateTime ATempsUtc, TDateTime& ATemps) const;
    TDateTime TempsEnTempsUtcTolerant(TDateTime ATemps) const;

private:
    struct TDonnees;
    String FNom;
    std::unique_ptr<TDonnees> F;
};

class TMethodesFuseauHoraire {
public:
    TMethodesFuseauHoraire() = delete;

    static bool TryTempsEnTempsUtc(TDateTime ATemps, const String& AFuseauHoraire, TDateTime& ATempsUtc);
    static bool TryTempsUtcEnTemps(TDateTime ATempsUtc, const String& AFuseauHoraire, TDateTime& ATemps);
    // The same, raising Exception (RS_TempsInvalide_SS) on failure.
    static TDateTime TempsEnTempsUtc(TDateTime ATemps, const String& AFuseauHoraire);
    static TDateTime TempsUtcEnTemps(TDateTime ATempsUtc, const String& AFuseauHoraire);
    // The UTC time of a local one, taking the earlier offset for a time that does not exist or
    // exists twice (for stamps, which must always have a value).
    static TDateTime TempsEnTempsUtcTolerant(TDateTime ATemps, const String& AFuseauHoraire);

    // The zone of the machine (TZ, else /etc/localtime), as ICU sees it.
    static String FuseauMachine();
    static bool FuseauConnu(const String& AFuseauHoraire);
    // The unfolded content lines of the zone's VTIMEZONE, its rules as they stand at the date
    // (ICU's simple form: one STANDARD and, with daylight saving, one DAYLIGHT, each with its
    // yearly rule). Empty for an unknown zone.
    static std::vector<String> LignesVTimeZone(const String& AFuseauHoraire, TDateTime ADepuis);
};
