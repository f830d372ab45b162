#include "declarations/courses/SubstitutionRessources.h"

TLX_CLASS_IMPL(TSubstitutionRessources)
