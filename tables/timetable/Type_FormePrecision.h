#pragma once
// The form of a precision entered on a course's link to a resource.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeFormePrecision : uint8_t {
    fpRessourcePrimaire,
    fpRessourceExclusive,
    fpClasseAPartager,
    fpClassePartiePredefinie
};
TLX_ENUM(TypeFormePrecision, fpRessourcePrimaire, fpRessourceExclusive, fpClasseAPartager, fpClassePartiePredefinie)
