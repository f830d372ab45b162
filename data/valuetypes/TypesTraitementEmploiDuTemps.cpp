#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"

// The replies of the course services carry these sets as raw bytes.
static_assert(sizeof(TypeRefus) == 5);
static_assert(sizeof(TypeObstaclesSuperposition) == 2);
