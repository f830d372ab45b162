#pragma once
// The code of the group-integrity service for a cause of refusal of a pupil in a group (the
// causes are declared with the group services).

#include "declarations/classes/ServicesGroupes.h"

#include <cstdint>

// Each cause is its own code, but substitute courses (and any value out of the enumeration),
// which the integrity service knows as 12.
int32_t ConvertirCauseRefusAjoutEleveGroupe(TypeCauseRefusAjoutEleveGroupe ACause);
