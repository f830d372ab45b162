#pragma once
// Giving a course, and the courses tied to it, a copy of its own of a variable-membership group:
// the group and its siblings leave those courses on the weeks and their copies (made for the
// call, or given) take their place, in one transaction. A refusal takes everything back and
// answers the codes of the last resource change; what this server cannot do yet (an operation
// of the course service) leaves the call as its exception, with nothing changed.

#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "foundation/collections/EnsembleDe.h"

#include <span>

class TBaseXiBrv;
class TServiceRessourceCoursDirect;

// The normal courses holding one of the groups on the weeks that meet in time, one after the
// other, the course ACours; ACours itself is left out.
TypeEnsembleCardinal CoursChevauchantsDesGroupes(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                 std::span<const uint32_t> AGroupes);

// The work of IServiceRessourceCoursDirect.DifferencierGaev for the calling service.
TypeRefus DifferencierGaevDesCours(TServiceRessourceCoursDirect* AService, uint32_t ANoCours,
                                   uint32_t ANoGroupeRemplace, uint32_t& ANoGroupeRemplacant,
                                   const String& ANouveauNom, const TypeDomaine& ADomaine, bool AGroupeCreeDansTLX);
