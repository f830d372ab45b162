#pragma once
// The iCal writer: the timetable of school resources (teachers, classes, groups, class parts,
// rooms, pupils) as iCalendar files, one ".ics" file per resource, in a folder. The class chain:
// TExportIcal holds the common options and text helpers; TExportIcalBrv runs over a list of
// resources (one file each), builds the calendar's skeleton, names the resources, writes the
// holidays as all-day events and says which related resources bring their courses to a main
// resource; TExportIcalEmploi (ExportIcalEmploi.h) writes the header and the course events.
//
// A calendar, as written (content lines folded at 75 octets, each ended by CR LF, UTF-8 without
// byte-order mark; TEXT values escaped, ICalTexte.h):
//
//     BEGIN:VCALENDAR
//     VERSION:2.0
//     PRODID:-//Veltrane//Tlx//FR
//     X-CALSTART:20240902T000000       first grid day of the first week, local
//     X-CALEND:20250627T000000         last open day of the last week, local, at the latest
//                                      the school year's last day
//     X-WR-CALNAME;LANGUAGE=fr:Emploi du Temps - <resource> - <dates>
//     BEGIN:VTIMEZONE ... END:VTIMEZONE      with time-zone handling only
//     BEGIN:VEVENT                     one per course occurrence (a course and a week)
//     CATEGORIES:Emploi du Temps
//     DTSTAMP:<now, UTC>Z
//     LAST-MODIFIED:<the course's last change, UTC>Z
//     UID:©Veltrane Cours - <school> - <course ident> - <week>
//     SEQUENCE:<the run's time in seconds since 2000-01-01, the course's last change if later>
//     STATUS:CANCELLED                 a lesson written "ANNULE" (cancelled courses asked for)
//     DTSTART;TZID=<zone>:20240905T080000    floating (no TZID) without time-zone handling
//     DTEND;TZID=<zone>:20240905T090000
//     SUMMARY;LANGUAGE=fr:...   LOCATION;LANGUAGE=fr:...   DESCRIPTION;LANGUAGE=fr:...
//     END:VEVENT
//     BEGIN:VEVENT                     one per holiday article, all-day
//     CATEGORIES:Tlx
//     DTSTAMP:<now, UTC>Z
//     UID:©Veltrane Férié - <school> - <holiday ident>
//     SEQUENCE:<the run's time in seconds since 2000-01-01>
//     DTSTART;VALUE=DATE:20241101
//     DTEND;VALUE=DATE:20241102        the day after the last day
//     SUMMARY;LANGUAGE=fr:Férié        "Vacances" for a period of several days
//     END:VEVENT
//     END:VCALENDAR
//
// An event's UID is the same at every run (RFC 5545 3.8.4.7): a calendar program that imports
// the export again, or follows the scheduled files, updates its events instead of adding them
// twice. <school> is the main establishment's UAI, else the base's identifier (omitted when
// neither exists), so that two schools' idents never meet in one calendar; a lesson moved or
// otherwise changed, cancelled or given back, and a holiday moved, keep their UID and get a
// higher SEQUENCE (that of the run: cancellations and holidays carry no time). The calendar has no METHOD: it
// is a published file, not a scheduling message, which would need an ORGANIZER (RFC 5546).
//
// The folder comes from the options the clients store: it must resolve, after canonicalisation
// and with no link on its way, under the exports root (TExportationVarenta::RacineExports);
// missing folders below the root are created (0700). Files are the user's alone (0600), each
// replaced whole, never written through a link.

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"
#include "printing/commun/OptionsImpression.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBaseXiBrv;
class TRenduCoursBRV;
class TZoneHoraire;
struct IProgression;

enum TypeGenreRessourceImp : uint8_t {
    ProfesseurImp,
    GroupeImp,
    ClasseImp,
    TDImp,
    OptionImp,
    PartieImp,
    SalleImp,
    EleveImp,
    ParentImp,
    PersonnelImp,
    RespEntrepriseImp,
    MaitreDeStageImp,
    ParticipantConseilImp,
    ResponsableImp,
    PresidentImp,
    AutreImp
};
TLX_ENUM(TypeGenreRessourceImp, ProfesseurImp, GroupeImp, ClasseImp, TDImp, OptionImp, PartieImp, SalleImp, EleveImp,
         ParentImp, PersonnelImp, RespEntrepriseImp, MaitreDeStageImp, ParticipantConseilImp, ResponsableImp,
         PresidentImp, AutreImp)

struct TypeRessourceImp {
    uint32_t Numero = 0;
    TypeGenreRessourceImp Genre = ProfesseurImp;
    void Init(uint32_t ANumero, TypeGenreRessourceImp AGenre) {
        Numero = ANumero;
        Genre = AGenre;
    }
    bool operator==(const TypeRessourceImp&) const = default;
};
using TypeListeRessourceImp = std::vector<TypeRessourceImp>;

class TListeExportIcal {
public:
    virtual ~TListeExportIcal() = default;
};

class TListeExportIcalBrv : public TListeExportIcal {
public:
    explicit TListeExportIcalBrv(TypeListeRessourceImp AListeAExporter) : Liste(std::move(AListeAExporter)) {}
    TypeListeRessourceImp Liste;
};

namespace ical_messages {
inline constexpr const char16_t* RS_LangueExportIcal = u"fr";
inline constexpr const char16_t* RS_ExportICALEnCours = u"Génération ICAL en cours...";
inline constexpr const char16_t* RS_ExportICALFerie = u"Férié";
inline constexpr const char16_t* RS_ExportICALVacances = u"Vacances";
inline constexpr const char16_t* RS_EmploiDuTemps = u"Emploi du Temps";
inline constexpr const char16_t* RS_Cours = u"Cours";
inline constexpr const char16_t* RS_ICALCoursAnnule = u"ANNULE";
// The folder asked, then the folder every export must lie under.
inline constexpr const char16_t* RS_DossierHorsRacine =
    u"Le répertoire %s est refusé.\r\nLes exports du serveur doivent se trouver sous le dossier %s.";
// A folder under the root that cannot be made (a file in the way, no right to write).
inline constexpr const char16_t* RS_RepertoireExportInaccessible =
    u"Le répertoire d'export n'existe pas ou est inaccessible sur le serveur.";
} // namespace ical_messages

class TExportIcal {
public:
    TExportIcal(const TypeDomaine& ADomaine, String ARepertoire, bool AAvecDateCreation, bool AGestionFuseauHoraire);
    virtual ~TExportIcal();
    TExportIcal(const TExportIcal&) = delete;
    TExportIcal& operator=(const TExportIcal&) = delete;

    // True when at least one file was written.
    virtual bool GenererICAL(const TListeExportIcal* AListeAExporter, TypeOptionsFiltreCours AFiltreCours) = 0;

    // The zone of the course times and of the stamps (an IANA identifier): the machine's unless
    // set.
    String FuseauHoraire;

    // ";LANGUAGE=fr", put between a property's name and its colon.
    static String ParametreLangue();
    // A TEXT property: name, language parameter, colon, the escaped text.
    static String ProprieteTexte(StringView ANom, StringView ATexte);
    // A and B joined by the separator when both are not blank; else B when not blank; else A.
    static String ConcatenerSiNonVide(const String& A, const String& B, StringView ASeparateur);
    static bool EstHeureMinuit(StringView AHeure);

protected:
    // The UTC stamp of a local time of the zone.
    String TexteStamp(TDateTime ALocal) const;
    // The stamp of now, read in UTC (the clock read each time; the text made again only for
    // another second).
    String TexteMaintenant() const;
    // An event's SEQUENCE: the seconds of now, or of ADerniereModif (a local time of the zone)
    // when later (a clock behind the client's), both in UTC, since midnight of 1 January 2000 in
    // the zone furthest ahead of UTC (UTC+14). A lesson is cancelled or given back, a holiday
    // moved, by records that carry no time: only the run's time grows past every version a
    // calendar program may hold, which ignores an event whose SEQUENCE did not grow. Read in
    // UTC it grows through the hour the autumn change repeats; counted from that midnight, it
    // is past every count an export once made from local time, in any zone.
    String TexteSequence(TDateTime ADerniereModif = TDateTime()) const;
    // FuseauHoraire, looked up once for as long as it stays the same.
    const TZoneHoraire& Zone() const;
    void AjouterLigne(String ALigne) { FSourceCalendrier.push_back(std::move(ALigne)); }

    bool FAvecDateCreation;
    TypeDomaine FDomaine;
    // The content lines of the calendar being built (unfolded).
    std::vector<String> FSourceCalendrier;
    String FRepertoire;
    bool FGestionFuseauHoraire;

private:
    mutable std::unique_ptr<TZoneHoraire> FZone;
    mutable int64_t FSecondeMaintenant = -1;
    mutable String FStampMaintenant;
};

class TExportIcalBrv : public TExportIcal {
public:
    TExportIcalBrv(TBaseXiBrv* ABase, const TypeDomaine& ADomaine, TRenduCoursBRV* ARenduCours, String ARepertoire,
                   bool AAvecDateCreation, bool AGestionFuseauHoraire, bool AAvecCoursAnnules,
                   bool AIgnorerCalendrierVide, bool AInterdireInterruption);

    bool GenererICAL(const TListeExportIcal* AListeAExporter, TypeOptionsFiltreCours AFiltreCours) override;
    // The calendar of one resource, without file: ATabFlux gets one text, the whole calendar.
    // False when it has no course event and empty calendars are skipped.
    bool GenererFluxICAL(const TypeRessourceImp& ARessource, TypeOptionsFiltreCours AFiltreCours,
                         std::vector<String>& ATabFlux);
    // The calendar's bytes, as written to its file.
    std::string GenererOctetsICAL(const TypeRessourceImp& ARessource, TypeOptionsFiltreCours AFiltreCours);

    // The file names of the last GenererICAL, in order.
    const std::vector<String>& FichiersEcrits() const { return FFichiersEcrits; }
    // The last GenererICAL wrote nothing for its folder was refused (not under the exports root,
    // or reached through a link).
    bool DossierRefuse() const { return FDossierRefuse; }
    // Whether the folder, as named, lies under the exports root (TExportationVarenta::RacineExports),
    // ".." resolved by the text alone: the first check of the folder a run would write to.
    static bool DossierSousRacineExports(const String& ARepertoire);

    bool InterdireInterruption;
    // Optional: the progress shown during a run, and the user's request to stop.
    IProgression* Progression = nullptr;
    std::function<bool()> InterruptionDemandee;

    virtual String NomFichierRessource(const TypeRessourceImp& ARessource) = 0;
    virtual void AjouterEntete(const TypeRessourceImp& ARessource) = 0;
    virtual void AjouterEvenements(const TypeRessourceImp& ARessource) = 0;
    virtual bool AjouterEvenementCours(uint32_t ACours) = 0;
    virtual void AjouterTextesCours(uint32_t ACours) = 0;

    // The resource's display name, trimmed.
    String LibelleRessource(const TypeRessourceImp& ARessource) const;
    // The resources whose courses make up the timetable of a main resource over the weeks.
    TypeListeRessourceImp RessourcesAssociees(uint32_t ANumero, TypeGenreRessourceImp AGenre,
                                              TypeOptionsFiltreCours AFiltre, const TypeDomaine& ADomaine) const;
    // Whether the AJour-th open day of the domain's first week is a public holiday.
    bool EstJourFerieDansSemaine(uint32_t AJour, const TypeDomaine& ADomaine) const;
    void AjouterEvenementFerie(uint32_t ANumeroFerie);
    static uint8_t GenreRessourceDeGenreImp(TypeGenreRessourceImp AGenre);
    static TypeGenreRessourceImp GenreImpDeGenreRessource(uint8_t AGenre);

protected:
    // The date of weekday AJourSemaine (1 Sunday ... 7 Saturday) of school week ASemaine.
    TDateTime DateDeSemaine(uint32_t ASemaine, int32_t AJourSemaine) const;
    // The first day of week 1 (the grid's first day of the week on or before the year's first date).
    TDateTime DebutPremiereSemaine() const;
    // The calendar's text; RemplirCalendrier leaves its content lines in FSourceCalendrier.
    String GenererCalendrier(const TypeRessourceImp& ARessource);
    void RemplirCalendrier(const TypeRessourceImp& ARessource);
    bool GenererFichierRessource(const TypeRessourceImp& ARessource);
    // The canonical folder under the exports root, created when missing; empty when refused.
    String DossierSur() const;
    // "<school> - ", the part of every UID that tells the base's school ("" without one).
    String PrefixeUid() const;

    TBaseXiBrv* FXiBase;
    TRenduCoursBRV* FRenduCours;
    TypeOptionsFiltreCours FFiltreCours;
    bool FAvecCoursAnnules;
    uint32_t FNumeroRessourcePrincipale = 0;
    TypeGenreRessourceImp FGenreRessourcePrincipale = ProfesseurImp;
    bool FAucunEvenement = false;
    bool FIgnorerCalendrierVide;

private:
    String FDossierCanonique;
    std::vector<String> FFichiersEcrits;
    bool FDossierRefuse = false;
};
