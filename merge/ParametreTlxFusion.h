#pragma once
// What one timetable merge run carries besides the engine's parameters: the contexts the
// checks found (dates, periods, establishment, optional data), the choices of the user, the
// results the report reads and the places of the merged courses. The run's parameters point
// to one record (TNetParametresFusion::Parametres); every timetable merger reads it there.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/Mapping.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"

#include <cstdint>

enum TypeContexteFusion : uint8_t {
    cfNormal,                   // the two bases share their dates; courses keep their weeks
    cfAvecDatesIncompatibles,   // the school years differ: week sets are shifted
    cfAvecPeriode,              // the source's one period division is carried over
    cfDansPeriode,              // the source goes into one period of the destination
    cfChoixEtablissement,       // the user chooses the establishment kept
    cfEtablissementSource,      // the source's establishment is kept
    cfEtablissementDestination, // the destination's establishment is kept
    cfAmenagements              // the source holds data whose merge is optional (absences)
};
TLX_ENUM(TypeContexteFusion, cfNormal, cfAvecDatesIncompatibles, cfAvecPeriode, cfDansPeriode,
         cfChoixEtablissement, cfEtablissementSource, cfEtablissementDestination, cfAmenagements)

// One byte: bit n is context n.
using TypeContextesFusion = TSet<TypeContexteFusion>;

// The contexts once a check found its case. The establishment and optional-data contexts
// (bits 4 to 7) always survive; the date and period contexts replace one another.
namespace contextes_fusion {
// The years differ: cfNormal and both period contexts are dropped.
TypeContextesFusion AvecDatesIncompatibles(TypeContextesFusion AContextes);
// The source goes into a period of the destination; differing dates stay known.
TypeContextesFusion DansPeriode(TypeContextesFusion AContextes);
// The source's division is carried over (only ever set when the dates agree).
TypeContextesFusion AvecPeriode(TypeContextesFusion AContextes);
} // namespace contextes_fusion

// Written by the mergers, read by the merge report.
struct TypeResultatsFusion {
    bool FusionRelationSallesEnErreur = false;
    uint32_t NbCoursCalendrierIncompatible = 0;
};

// Where a merged course stands in the destination, to place it again once everything is merged.
struct TypeInfosPositionCours {
    uint32_t Place = 0; // PlacesParSemaine of the destination or more: none
    TypeEtatCours Etat = EnEchec;
    TypeGenrePeriode Semaine = SemaineA;
};

// Positions have no order (no reverse lookup is kept); a missing course reads as all zero.
struct TOrdreInfosPositionCours {
    static int32_t Comparer(const TypeInfosPositionCours&, const TypeInfosPositionCours&) { return -1; }
    static TypeInfosPositionCours Defaut() { return {}; }
};
using TypeMappingCardinalInfosPositionCours =
    _TEMPLATE_MAPPING<TypeInfosPositionCours, TOrdreInfosPositionCours>;
extern template struct _TEMPLATE_MAPPING<TypeInfosPositionCours, TOrdreInfosPositionCours>;

// The options, choices and results of one run; the member initialisers are the values each
// run starts from (Initialiser).
struct TypeParametreTlxFusion {
    TypeContextesFusion ContextesFusion{cfNormal};
    uint32_t NumeroCalendrierFusion = 0;       // destination period division receiving the source; 0: none
    String NumeroRNE;                          // the establishment kept
    TypeDomaine DomaineFusion = CDomainePlein; // destination weeks receiving the source
    bool AvecAbsences = true;
    TypeEnsembleCardinal TableauSessionsConseils;   // source council sessions to merge
    TypeEnsembleCardinal TableauSessionsRencontres; // source parent-meeting sessions to merge
    // Sequences the destination day has before the source day's first one (may be negative).
    int32_t NbSequencesDebut = 0;
    // Scratch of one table merger from its PreparerFusion to its TerminerFusion, which owns it.
    void* ParametreLocal = nullptr;
    TypeResultatsFusion ResultatsFusion;
    uint32_t OffsetIdentifiantCours = 0;
    // Source course number -> its position in the destination.
    TypeMappingCardinalInfosPositionCours MappingInfosCours;

    // Back to the values a run starts from; what the record held is released.
    void Initialiser();
};
