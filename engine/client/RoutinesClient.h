#pragma once
// Client-side routines that combine a read of the tables with the service helpers (and share
// their failure rule): relaxations of a subject for a resource, the courses hindering a council
// session and their priority.

#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/PrioriteCoursGenant.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/timetable/TableBrv_Publication.h"

#include <cstdint>

class TBaseXiBrv;

// Makes the relaxation of the subject for the resource exist or not; True without a call when
// it already matches the wish.
bool ModifierAssouplissementMatiere(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, uint32_t ARessource,
                                    uint32_t AMatiere, bool AAssoupli);

// IServiceCoursGenantSession.CreerPourSession for the current council session; for every
// council session in the order of the session index (True when every call succeeded).
bool CreerCoursGenantsSessionCourante();
bool CreerCoursGenantsToutesSessions();
// The link of the session and the course made current, created with priority 0 when missing.
bool ChercherOuCreerCoursGenantSession(uint32_t ASession, uint32_t ACours);
// The link's priority, the link created (priority 0) first when missing.
bool ModifierPrioriteCoursGenantSession(uint32_t ASession, uint32_t ACours, TypePrioriteCoursGenant APriorite);
// Positions the link cursor on (session, priority, course); whether it was found.
bool ChercherCoursGenantSession(uint32_t ASession, TypePrioriteCoursGenant APriorite, uint32_t ACours);
// 1 when that link exists; 0 when the session and course are linked with another priority;
// otherwise the link is created with that priority: 1 when it was, -1 when the creation failed.
int32_t ChercherOuCreerCoursGenantSessionAvecPriorite(uint32_t ASession, TypePrioriteCoursGenant APriorite,
                                                      uint32_t ACours);

// For each publication kind whose bit (0 to 7) is set in AGenres: the element's publication of
// that kind (and calendar) is created when missing, and the existing ones all get the date and
// weeks in one array call. True when every call succeeded.
bool PublierElement(TypeGenreRessourceEx AGenre, uint32_t AElement, uint8_t AGenres, TDateTime ADate,
                    const TypeDomaine& ADomaine, uint32_t ACalendrier);

// For every study code that has a level, each of its subject links that is not deactivated gets
// its forecast structures for the three forecast durations; a failed call makes the answer
// False and the walk goes on.
bool CreerStructuresPrevisionnellesDesRelationsMatiereMEF();

// The teacher's subjects from the national teaching services: for a teacher who exists and is not
// a reserved one, each subject matched to the national subject of a service of one of its national
// teachers gets a teacher-subject link when it has none. True when every creation succeeded.
bool CreerRelationsProfMatiereDepuisServicesGEP(uint32_t AProfesseur);

// A group linked to a national group: every pupil of one of its class parts whose national pupil
// is not in that national group leaves the part over the school year. True when every removal
// succeeded (and for a group with no national group).
bool RetirerDesPartiesLesElevesHorsGroupeGEP(uint32_t AGroupe);

// Whether a course has a subject that no study code of its classes covers: the course's subjects
// (its own and its links', the empty subject aside) are tried against its classes (those of its
// parts included) with every modality when AToutesModalites, else the course's own; a subject is
// covered by a subject-study-code link of that modality for a study code of one class, or with
// ANationale by a national link between the subject's national subject of the class's
// establishment and a study code of the class's national division. A father course, or one with
// a customised distribution, answers through its children; a course that does not exist, that
// is not normal teaching or that has no class answers False.
bool CoursAUneMatiereSansRelationMEF(uint32_t ACours, bool AToutesModalites, bool ANationale);
// The same on a given base (False without one).
bool CoursAUneMatiereSansRelationMEF(TBaseXiBrv* ABase, uint32_t ACours, bool AToutesModalites, bool ANationale);

// The forecast structures' links to the subject-study-code links of the current base.
class TRelationStructureMatiereMEF {
public:
    // The structure links that belong to the subject-study-code link ANumero (empty without a
    // base or for a link that has none).
    static TypeEnsembleCardinal EnsembleRelationsDeRelationMatiereMEFNumero(uint32_t ANumero);
};
