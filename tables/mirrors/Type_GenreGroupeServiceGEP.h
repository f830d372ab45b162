#pragma once
// Whether an administration service is given to a division or to a group; the value also
// chooses the table of the service's group side.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreGroupeServiceGEP : uint8_t { EstUneDivisionGEP, EstUnGroupeGEP };
TLX_ENUM(TypeGenreGroupeServiceGEP, EstUneDivisionGEP, EstUnGroupeGEP)
