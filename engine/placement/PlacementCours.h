#pragma once
// Placing, moving and unplacing a course on the server. One routine, PoserCours, does the work
// for the three operations of the direct placement service (PlacerCours, PoserCoursFils,
// DeposerCoursPlacement): it makes room for the course by taking off or cancelling what is in
// its way, splits the course when only some of its weeks move, writes its new state, place,
// week kind, duration and weeks, carries a father's children along, and keeps the occupation
// cache, the classes' weekly counts of placed places and the trace up to date.
//
//     TypeResultatPlacement r;
//     PlacerCours(base, cours, place, r, {}, {}, 0, semaines, SemaineAB);
//     if (r.EstUnRefus()) ... r.Refus, r.ConditionsBloquantes, r.CousinsGenants
//
// Everything runs inside the caller's transaction: an exception passes through after the
// compaction lock is released, the trace stack popped and the cancellations made for room
// brought up to date, and the caller's rollback puts the tables back. A refused unplacing of a
// course in the way is not an exception: "Opération de dépose refusée" goes to the journal and
// to the result's refusal.
//
// Weeks given by a client may hold weeks 53 to 55; every entry keeps weeks 1 to 52 only.
//
// Main thread only.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "foundation/calendar/Domaine.h"

#include <cstdint>

class TBaseXiBrv;

// The flag word of PoserCours and its write step.
using TypeDrapeauxPose = uint16_t;
enum : TypeDrapeauxPose {
    cPoseReorganiserFilsVolatiles = 0x001, // re-arrange a father's volatile children at its new place
    cPoseFilsAvecPere = 0x002,             // a child written with its father (its place relative)
    cPoseSansDeplacerVerrouilles = 0x004,  // locked courses in the way may not move
    cPoseFilsAlternanceAuto = 0x008,       // child with automatic alternation
    cPoseAlternanceAuto = 0x010,           // other course with automatic alternation
    cPoseConserverAmenagements = 0x020,    // keep every arrangement; cancel the course for room
    cPoseConserverAnnulations = 0x040,
    cPoseConserverMemos = 0x080,
    cPoseEtudeAnnulationsGrossiere = 0x100,
    cPoseDeposeAvantDeplacement = 0x200    // the unplacing half of a move
};

// The entry routines of the direct placement service, which has checked the arguments.
void PlacerCours(TBaseXiBrv* ABase, uint32_t ACours, uint32_t APlace, TypeResultatPlacement& AResultat,
                 TypeOptionsPlacementCours AOptions, const TypeDomaine& ADomaineSubstitutsProteges, uint32_t ADuree,
                 const TypeDomaine& ADomaine, TypeGenrePeriode APeriode);
void PoserCoursFils(TBaseXiBrv* ABase, uint32_t ACoursFils, uint32_t APlaceRelative, TypeResultatPlacement& AResultat,
                    TypeOptionsPlacementCours AOptions, const TypeDomaine& ADomaineSubstitutsProteges,
                    const TypeDomaine& ADomaine, uint32_t ADuree, TypeGenrePeriode APeriode);
// The refusal of the result (empty when the course was unplaced).
TypeRefus DeposerCoursPlacement(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                bool AConserverMemos, bool AConserverAnnulations, bool ASubstitutsGarantisViables,
                                bool AExtraire, const TypeDomaine& ADomaineSubstitutsProteges);

// The work. APlacePere: the father's new place for a child written with it (NombrePlaces:
// none); ADuree 0: the course's own.
void PoserCours(TBaseXiBrv* ABase, uint32_t ACours, TypeEtatCours AEtat, TypeResultatPlacement& AResultat,
                uint32_t APlacePere, TypeDrapeauxPose ADrapeaux, const TypeDomaine& ADomaineSubstitutsProteges,
                uint32_t ADuree, const TypeDomaine& ADomaine, TypeGenrePeriode APeriode, uint32_t APlace,
                bool AEstExtrait);
// The write step: the record, the children of a father, the occupation cache and counts.
void EcrirePoseCours(TBaseXiBrv* ABase, uint32_t ACours, TypeEtatCours AEtat, TypeResultatPlacement& AResultat,
                     TypeDrapeauxPose ADrapeaux, uint32_t APlacePere, const TypeDomaine& ADomaineSubstitutsProteges,
                     uint32_t ADuree, const TypeDomaine& ADomaine, TypeGenrePeriode APeriode, uint32_t APlace,
                     bool AEstExtrait);
// Takes off what is in the course's way at the place; True when room was made. Every course it
// takes off is in the result's CousinsGenants (a child standing for its father, which goes with
// it); a course in the way whose unplacing is refused leaves no room (False).
bool FairePlaceCoursCourant(TBaseXiBrv* ABase, uint32_t ACours, uint32_t APlace, TypeResultatPlacement& AResultat,
                            TypeDrapeauxPose ADrapeaux, const TypeDomaine& ADomaine, TypeGenrePeriode APeriode,
                            uint32_t ADuree);
// A refused unplacing is journaled and, with AResultat, added to its refusal; both answer False
// then (the course stays where it was), True otherwise.
bool RetirerPourFairePlace(TBaseXiBrv* ABase, uint32_t ACoursARetirer, uint32_t ACoursPlace, bool AExtraire,
                           const TypeDomaine& ADomaine, TypeResultatPlacement* AResultat = nullptr);
bool DeposerCoursSurDomaine(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AExtraire,
                            TypeResultatPlacement* AResultat = nullptr);
void DisposerLesFilsDeLaMeilleureFacon(TBaseXiBrv* ABase, uint32_t APere, TypeGenrePeriode APeriode,
                                       const TypeDomaine& ADomaine, uint32_t APlace);
// Cancels the course where the recorded absences of its resources meet it at that place.
void AnnulerPourAbsencesRessources(TBaseXiBrv* ABase, uint32_t ACours, const TypePlaceEtDuree& APlaceEtDuree);
bool InvaliderCacheOccupationDemiPension(TBaseXiBrv* ABase);
// One resource of a course that moves between unplaced (AAncienEtat) and placed (ANouvelEtat):
// a class's or class part's weekly placed places (ADuree, the length that is or was counted;
// only for a course the occupation table counts, ACompte), and the failure reasons of its courses.
void MajRessourcePourPose(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                          TypeEtatCours AAncienEtat, TypeEtatCours ANouvelEtat, uint32_t ADuree,
                          const TypeDomaine& AAncienDomaineCours, const TypeDomaine& ANouveauDomaineCours,
                          const TypeDomaine& ADomaine, bool ACompte = true);

// The message of a refused unplacing of a course in the way.
inline constexpr const char16_t* CMessageDeposeRefusee = u"Opération de dépose refusée";
