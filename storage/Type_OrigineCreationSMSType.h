#pragma once
// Who made a text-message template: the user, or one of the predefined templates (to guardians
// about an absence, an open absence, a missed course, a lateness; the welcome message for
// teachers).

#include "data/valuetypes/EnumerationsMessages.h"

#include <cstdint>

// The value's ordinal; a byte outside the enumeration raises ERangeError "Valeur hors limites".
int32_t OrdinalOrigineCreationSMSType(TypeOrigineCreationSMSType AValeur);
