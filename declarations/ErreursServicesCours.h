#pragma once
// The refusals that the course, complex-course, substitute and enrolment services raise and
// that cross the connection with their message alone; a reply re-creates them by class name.

#include "tables/common/ExceptionsServices.h"

// A course refused for one of its resources, or for its weeks.
TLX_DECLARE_EXCEPTION(ERessourceRefuseeDansCours, EOperationNonApplicable)
TLX_DECLARE_EXCEPTION(EDomaineRefusePourCours, EOperationNonApplicable)
// No free name for a group of a complex course; a distribution that cannot be generated.
TLX_DECLARE_EXCEPTION(ENommageRessource, EExceptionSerialisable)
TLX_DECLARE_EXCEPTION(ERepartitionCoursComplexe, EExceptionSerialisable)
// A substitute course that cannot be placed: outside its course's weeks, or without a resource.
TLX_DECLARE_EXCEPTION(EErreurPoseSubstitut, EExceptionSerialisable)
TLX_DECLARE_EXCEPTION(EErreurPoseSubstitutHorsDomaineCours, EErreurPoseSubstitut)
TLX_DECLARE_EXCEPTION(EErreurPoseSubstitutSansRessource, EErreurPoseSubstitut)
// A pupil's enrolment refused: dates that do not hold together, no class, the wrong class.
TLX_DECLARE_EXCEPTION(EErreurDatesIncoherentes, EExceptionSerialisable)
TLX_DECLARE_EXCEPTION(EErreurSansClasse, EExceptionSerialisable)
TLX_DECLARE_EXCEPTION(EErreurClasse, EExceptionSerialisable)
