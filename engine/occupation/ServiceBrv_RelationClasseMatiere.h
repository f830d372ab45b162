#pragma once
// Keeping the class-subject links in step with the courses, through the base's class-subject
// service: deleting the links that no course supports any more, and asking the service for the
// links the courses call for. The service calls are guarded: a refusal or an exception is
// reported only as False, and the base is left as the service left it.

#include <cstdint>
#include <span>

class TBaseXiBrv;

// True for an empty array, without calling the service; otherwise whether the service's
// deletion (going on past errors) returned without an error result.
bool SupprimerRelationsClasseMatiere(TBaseXiBrv* ABase, std::span<const uint32_t> ARelations);
bool CreerRelationsClasseMatiereParDefaut(TBaseXiBrv* ABase);
// True when either number is 0, or when the class or one of its parts has a course link whose
// course gives it the subject (over every week).
bool MatiereEnseigneeAClasse(TBaseXiBrv* ABase, uint32_t AClasse, uint32_t AMatiere);
// Deletes, in one call, every link whose subject the class is no longer taught; the answer of
// the deletion.
bool PurgerRelationsClasseMatiere(TBaseXiBrv* ABase);
