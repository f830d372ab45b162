#pragma once
// How a course that stands in the way of a council session is treated for that session: the
// councils must avoid it, it may give way, or it is cancelled for the session. One byte.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypePrioriteCoursGenant : uint8_t { pcgObligatoire, pcgNonObligatoire, pcgAnnule };
TLX_ENUM(TypePrioriteCoursGenant, pcgObligatoire, pcgNonObligatoire, pcgAnnule)
