#pragma once
// The distribution countries of the program, apart from the settings blocks (which name them) so
// that what only names a country (the windows' contact) stands on foundation alone.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypePaysDistribution : uint8_t { FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC };
TLX_ENUM(TypePaysDistribution, FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC)
