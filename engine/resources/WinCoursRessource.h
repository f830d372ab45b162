#pragma once
// Questions on the resources and subjects of courses of the current base (BaseXiMoteur).

#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/calendar/Domaine.h"

#include <cstdint>
#include <vector>

// For a teacher or a room: whether its largest number of links with the current course in one
// week (weeks 1 to 52) is below the number of courses it can hold at once. False for other
// genres and missing resources.
bool RessourceNonSaturee(TypeGenreRessource AGenre, uint32_t ANumero);

// The subjects a course teaches, into AMatieres: a child's own subject; else, for each teacher of
// the course over weeks 1 to 52 in ascending number, the first subject his link gives (the
// course's own when the link names none); the course's own subject when it has no teacher. The
// count; 0 for a missing course. The subject table's current article is left as it was.
int32_t MatieresDuCours(uint32_t ANumeroCours, std::vector<uint32_t>& AMatieres);
// Whether the current subject is one the current course teaches (always for a child course).
bool CoursCourantDeLaMatiereCourante();

// Whether the resource, and every resource tied to it (the rooms of a room group, the groups
// holding a group), can take a course of ADuree places at APlace on the weeks of ADomaine of the
// week kind APeriode. A resource is in the way when, on some place of the span and some week,
// its courses (leaving out ACoursExclu and the link ARelationExclue) reach its number of
// occurrences, or, with ATesterMarques, it has an availability mark there. For a place off the
// grid (not placed), only a resource of several occurrences that is saturated by the current
// course is in the way.
bool RessourceLibreSurPlacesDuCours(TypeGenreRessource AGenre, uint32_t ANumero, TypeGenrePeriode APeriode,
                                    bool ATesterMarques, uint32_t ARelationExclue, uint32_t ACoursExclu,
                                    const TypeDomaine& ADomaine, uint32_t ADuree, uint32_t APlace);
