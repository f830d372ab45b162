#pragma once
// The picture, week by week and day by day, of what one resource already has in its timetable:
// the places of the day taken by placed courses, the unavailable, softly unavailable and wished
// places, and how many courses touch each zone of the day (morning, lunch break, afternoon).
// The solver builds one for the resource under evaluation and scores candidate places on it;
// the statistics read its day records and zone summaries. Nothing of it is stored or sent.
//
// A place of the week is day x PlacesParJour + place in the day; weeks are 1 to 52 and every
// week set used here is first cut to them. Each day's weeks fall into groups that received the
// same writes (see TypeGroupesSemainesJour), so a day keeps one record per group, not per week:
// a write touches the few groups of its weeks instead of each of its weeks. The whole table
// (7 days of at most 52 records, each four 256-bit sets of places of the day) lives inside the
// object: building a picture allocates nothing beyond the object, and all per-place work is
// arithmetic on those sets. A write is noted first (its kind, places and weeks) and applied to
// the records when they are next read, so that a reader that knows the picture by its writes
// (the best-place scorer's kept plans) never builds the records.
// Places of a day above 255 and days above 6 are outside the picture and never recorded.
//
// The grid it works on (places per day and per sequence, the lunch break and its days) is
// read from the current base when a picture is created or initialised and kept engine-wide in
// G_GrilleOccupation, which the record operations below read. Main thread only.

#include "data/settings/TypesCalculateur.h"
#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/GenreRessource.h"
#include "engine/grid/ParametresEvaluation.h"
#include "foundation/calendar/Domaine.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

class TBaseXiBrv;
class TParametresGrille;
struct TypeCours;

// The grid of the pictures: the lunch break runs from DebutDemiPension to FinDemiPension - 1.
struct TypeGrilleOccupation {
    uint32_t PlacesParJour = 0;
    uint32_t PlacesParSequence = 0;
    uint32_t DebutDemiPension = 0;
    uint32_t FinDemiPension = 0;
    bool DemiPensionActive = false;
    std::array<bool, 7> JoursConcernesDemiPension{};
};
extern TypeGrilleOccupation G_GrilleOccupation;
void ChargerGrilleOccupation(const TParametresGrille& AGrille);

// The diagnostics switched off for the calculation in progress: a picture counts soft
// unavailabilities as unavailable unless the soft-unavailability diagnostic of its kind is
// among them. The course constraint set sets it before it evaluates.
extern TypeDiagnostics G_DiagnosticsInactifsCalcul;

// One resource, one day of one week.
struct TypeOccupationParJour {
    std::array<int32_t, 3> NBCours{};      // course occurrences touching each zone
    std::array<bool, 3> CoursIsole{};      // the zone holds one single short course
    TypeEnsemblePlacesJour Indisponible;   // hard-unavailable places
    TypeEnsemblePlacesJour IndispoSouple;  // softly unavailable places
    TypeEnsemblePlacesJour Voeu;           // wished places
    TypeEnsemblePlacesJour PlacesOccupees; // places taken by courses

    bool _Occupe(TypeZoneJournee X) const { return NBCours[X] > 0; }
    bool _JourLibre() const { return PlacesOccupees.Empty(); }
    // The free half-days: the morning and the afternoon each count when not occupied (unless
    // ignored); two free half-days around an occupied lunch break count as one.
    uint32_t DJLibres(bool AIgnorerMatin, bool AIgnorerApresM) const;
    // The free places inside the zones where the resource teaches that day.
    uint32_t GetDureeInutile() const;
    TypeEnsemblePlacesJour PlacesPrises() const { return PlacesOccupees + Indisponible; }

    friend bool operator==(const TypeOccupationParJour&, const TypeOccupationParJour&) = default;
};

using TypeOccupationParSemaine = std::array<TypeOccupationParJour, 7>;
// Element w - 1 for week w.
using TypeTableauOccupationParSemaine = std::array<TypeOccupationParSemaine, 52>;

// The first and last place of each zone within the day; the afternoon's last is PlacesParJour,
// one past the day's last place.
struct TypeBornesZone {
    uint32_t Premiere = 0;
    uint32_t Derniere = 0;
    friend bool operator==(const TypeBornesZone&, const TypeBornesZone&) = default;
};
using TypePlacesZone = std::array<TypeBornesZone, 3>;

// Per zone, the days (0 to 6) on which it is occupied.
using TypeOccupationHebdomadaireParZone = std::array<TypeJoursSemaine, 3>;
// Element (w - 1) x 3 + zone for week w.
using TypeOccupationAnnuelleParZone = std::array<TypeJoursSemaine, 156>;

// The weeks 1 to 52 of one day of a picture in groups whose day records are equal: each record
// change splits the groups by the weeks it touches, so that weeks written alike stay together.
// A group may hold fewer weeks than could share it, never weeks whose records differ.
struct TypeGroupesSemainesJour {
    std::array<uint64_t, 52> Semaines{}; // bit w for each week w of each group
    std::array<uint8_t, 53> Groupe{};    // the group of week w (element 0 unused)
    uint32_t Nombre = 0;

    TypeGroupesSemainesJour() { Vider(); }
    // One group of every week.
    void Vider();
    // The weeks of ASemaines (bits 1 to 52) apart from the others of their groups; ASeparee(g, n)
    // is called when group n is made of weeks taken from group g.
    template <class F>
    void Separer(uint64_t ASemaines, F ASeparee) {
        ASemaines &= ((uint64_t(1) << 53) - 1) & ~uint64_t(1);
        for (uint32_t g = 0, n = Nombre; g < n; ++g) {
            const uint64_t dedans = Semaines[g] & ASemaines;
            if (!dedans || dedans == Semaines[g]) continue;
            // Groups are disjoint and never empty: there are never more than the 52 weeks.
            Semaines[g] &= ~dedans;
            Semaines[Nombre] = dedans;
            for (uint64_t b = dedans; b; b &= b - 1) Groupe[size_t(std::countr_zero(b))] = uint8_t(Nombre);
            ASeparee(g, Nombre);
            ++Nombre;
        }
    }
    void Separer(uint64_t ASemaines) {
        Separer(ASemaines, [](uint32_t, uint32_t) {});
    }
};

class TOccupationRessource {
public:
    // Builds the whole picture of the resource from the current base over the weeks: its
    // availabilities, then its placed courses. A class part is pictured by its class (genre and
    // number become the class's). Number 0, a missing resource or no current base: every day
    // free. The current articles moved are put back.
    TOccupationRessource(uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation,
                         TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
    virtual ~TOccupationRessource() = default;
    TOccupationRessource(const TOccupationRessource&) = default;
    TOccupationRessource& operator=(const TOccupationRessource&) = default;

    // Empties the picture for a resource (number 0: the current article of the kind's table)
    // and reads whether soft unavailabilities count for it.
    void Initialiser(TypeGenreRessource AGenre, uint32_t ANumero);

    // Mark the week places APlaceDebut to APlaceFin in every week of ADomaine within the
    // picture's weeks; an inverted range or no week does nothing.
    void AjouterVoeu(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine);
    void AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine);
    void AjouterIndisponibiliteSouple(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine);
    // One occurrence of a course over the week places APlaceDebut to APlaceFin of one day. A
    // span running past its day is cut at the end of the day. ANumeroCours and ATracer do not
    // change the result.
    void AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t ANumeroCours,
                           const TypeDomaine& ADomaine, bool ATracer);
    // The resource's availabilities over the picture's weeks, nothing cleared.
    void AjouterIndisponibilitesRessource();
    // The placed, normal-teaching, non-father courses of these course-resource links, over the
    // weeks of the picture, of the link and of the course; missing links or courses are skipped.
    void AjouterOccupationDesCoursDeRelation(std::span<const uint32_t> ARelations);
    // The same for the links of this resource and of the resources tied to it (groups left out)
    // whose weeks meet the picture's.
    void AjouterOccupationDesCoursCousins();

    // A copy of the day record; an empty record outside weeks 1 to 52 and days 0 to 6.
    TypeOccupationParJour GetOccupationJour(uint32_t ASemaine, uint32_t AJour) const;
    // The weeks of day AJour (0 to 6) grouped by equal records.
    const TypeGroupesSemainesJour& GroupesSemaines(uint32_t AJour) const {
        AppliquerEcritures();
        return FGroupesJour[AJour];
    }
    TypeOccupationHebdomadaireParZone OccupationHebdomadaireParZone(uint32_t ASemaine) const;
    // A day counts when it is occupied in any week of the domain.
    TypeOccupationHebdomadaireParZone OccupationHebdomadaireParZone(const TypeDomaine& ADomaine) const;
    // Weeks outside the domain (the picture's weeks without one) stay empty.
    TypeOccupationAnnuelleParZone OccupationAnnuelleParZone(const TypeDomaine& ADomaine) const;
    TypeOccupationAnnuelleParZone OccupationAnnuelleParZone() const {
        return OccupationAnnuelleParZone(FDomaineEvaluation);
    }

    const TypeDomaine& DomaineEvaluation() const { return FDomaineEvaluation; }
    const TypePlacesZone& PlacesZones() const { return FPlacesZones; }
    TypeGenreRessource GenreRessource() const { return FGenreRessource; }
    uint32_t NumeroRessource() const { return FNumeroRessource; }
    uint32_t NombrePlaces() const { return FNombrePlaces; }
    bool AvecIndispoSouples() const { return FAvecIndispoSouples; }

    // One write to the picture since it was last emptied: a course occurrence (Genre 0) or a
    // mark (1 wish, 2 unavailable, 3 softly unavailable) over the places Debut to Fin in the
    // weeks Semaines (already cut to the picture's). The same writes in the same order over the
    // same grid make the same picture, so a scorer can tell a picture it met before without
    // reading its records.
    struct TypeEcriture {
        uint64_t Semaines = 0;
        uint32_t Genre = 0, Debut = 0, Fin = 0;
        // Always 0: no padding, so that lists of writes compare as bytes (MemesEcritures).
        uint32_t Zero = 0;

        friend bool operator==(const TypeEcriture&, const TypeEcriture&) = default;
    };
    static_assert(std::has_unique_object_representations_v<TypeEcriture>);
    // Whether two lists of writes are equal, compared as bytes.
    static bool MemesEcritures(std::span<const TypeEcriture> A, std::span<const TypeEcriture> B) {
        return A.size() == B.size() && (A.empty() || std::memcmp(A.data(), B.data(), A.size_bytes()) == 0);
    }
    static constexpr uint32_t CEcrituresNotees = 256;
    // The writes since the picture was last emptied, in order; empty when there were more than
    // CEcrituresNotees (the picture is then not told apart from others). A write noted is applied
    // to the day records when they are first read after it (AppliquerEcritures): a scorer that
    // knows the picture from its writes does not read the records at all.
    std::span<const TypeEcriture> Ecritures() const {
        return {FEcritures.data(), FNombreEcritures <= CEcrituresNotees ? FNombreEcritures : 0};
    }
    // Whether the writes are all noted (Ecritures), so that equal lists mean equal pictures.
    bool EcrituresNotees() const { return FNombreEcritures <= CEcrituresNotees; }

protected:
    uint32_t FNumeroRessource = 0;
    TypeGenreRessource FGenreRessource = Professeur;
    TypeDomaine FDomaineEvaluation;
    uint32_t FNombrePlaces = 0;
    // The day records follow the writes noted (FEcritures) up to FEcrituresAppliquees, and are
    // brought up to date by the readers (AppliquerEcritures), const ones too: they are what the
    // writes make, kept. The record of each group of each day: element [j][g] for group g of day j.
    mutable std::array<std::array<TypeOccupationParJour, 52>, 7> FRecordsGroupes{};
    // Bit j for each day j whose groups or records were written; the others are one empty group.
    mutable uint32_t FJoursEcrits = 0;
    mutable std::array<TypeGroupesSemainesJour, 7> FGroupesJour;

    // The record of week ASemaine (1 to 52) and day AJour (0 to 6) in place.
    const TypeOccupationParJour& Record(uint32_t ASemaine, uint32_t AJour) const {
        AppliquerEcritures();
        return FRecordsGroupes[AJour][FGroupesJour[AJour].Groupe[ASemaine]];
    }
    // Applies the writes noted since the records were last brought up to date.
    void AppliquerEcritures() const {
        if (FEcrituresAppliquees < FNombreEcritures && FEcrituresAppliquees < CEcrituresNotees) AppliquerEnAttente();
    }
    TypePlacesZone FPlacesZones{};
    bool FAvecIndispoSouples = false;
    // The writes since the picture was last emptied (see Ecritures); a count above
    // CEcrituresNotees means some were not noted.
    std::array<TypeEcriture, CEcrituresNotees> FEcritures{};
    uint32_t FNombreEcritures = 0;
    mutable uint32_t FEcrituresAppliquees = 0;

    // The picture as built for no resource (number 0, teacher) over other weeks and places,
    // without making a new object: only the weeks written are emptied.
    void Recommencer(uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation);

private:
    enum class TGenreMarque { Voeu, Indisponible, IndispoSouple };
    void LireZones(TBaseXiBrv* ABase);
    void ViderTable();
    void Marquer(TGenreMarque AGenre, uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine);
    // Notes a write, to be applied when the records are next read; once the list is full, the
    // writes noted are applied and this one at once.
    void Ecrire(uint32_t AGenre, uint32_t APlaceDebut, uint32_t APlaceFin, uint64_t ASemaines) {
        const TypeEcriture e{ASemaines, AGenre, APlaceDebut, APlaceFin};
        if (FNombreEcritures < CEcrituresNotees) {
            FEcritures[FNombreEcritures++] = e;
            return;
        }
        AppliquerEcritures();
        FNombreEcritures = CEcrituresNotees + 1;
        AppliquerEcriture(e);
    }
    void AppliquerEnAttente() const;
    // A write applied to the day records.
    void AppliquerEcriture(const TypeEcriture& AEcriture) const;
    void AppliquerOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, uint64_t ASemaines) const;
    void AppliquerMarque(uint32_t AGenre, uint32_t APlaceDebut, uint32_t APlaceFin, uint64_t ASemaines) const;
    // Calls AFaire(record) for the record of each group of day AJour within ASemaines (bits 1 to
    // 52, not empty), the groups split first so that they fall within it or outside it whole.
    template <class F>
    void PourChaqueGroupe(uint32_t AJour, uint64_t ASemaines, F AFaire) const;
    void Construire(TBaseXiBrv& ABase);
    void AjouterDisponibilites(TBaseXiBrv& ABase);
    void AjouterCours(TBaseXiBrv& ABase, const TypeCours& ACours, uint32_t ANumeroCours,
                      const TypeDomaine& ADomaineRelation);
    void AjouterOccupationDeRelation(TBaseXiBrv& ABase, uint32_t ARelation);
};
