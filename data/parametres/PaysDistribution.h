#pragma once
// The distribution country of the build: which country's edition of the product this is. It
// is fixed for the program's life; this system is the Netherlands' edition.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypePaysDistribution : uint8_t {
    FRANCE,
    ITALIE,
    BELGIQUE,
    SUISSE,
    PAYSBAS,
    ALLEMAGNE,
    ANGLETERRE,
    MAROC
};
TLX_ENUM(TypePaysDistribution, FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC)

TypePaysDistribution GetPaysDistribution();
// "fr", "it", "be", "ch", "ne", "al", "en", "ar" in the order of the countries; the value is
// masked to its low seven bits first, and one outside the enumeration gives "".
String CodePaysDistribution(TypePaysDistribution APays);
// The code of the distribution country.
String CodePaysDistribution();
