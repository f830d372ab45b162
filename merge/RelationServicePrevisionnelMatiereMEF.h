#pragma once
// Questions about the links of forecast services to subject-MEF relations in the base in
// service, read from its tables at each call (see TClassePrev).

#include "foundation/collections/EnsembleDe.h"

#include <cstdint>

class TRelationServicePrevisionnelMatiereMEF {
public:
    // The MEF codes of the subject-MEF relations linked to the service's root service.
    static void EnsembleMEFsDeServicePrevNumeroParAncetre(uint32_t ANumeroService, TypeEnsembleCardinal& AEnsemble);
    // The subject-MEF relations linked to the service's root service (links held by the root).
    static void EnsembleRelationsDeServicePrevNumeroParAncetre(uint32_t ANumeroService,
                                                              TypeEnsembleCardinal& AEnsemble);
};
