#pragma once
// The genre of an element of the homework book (an entry's element, a progression folder's
// element, a document's attachment): a lesson content or a piece of work to do. The base's
// genre association gives the table of each.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreElementCDT : uint8_t { tGECDT_ContenuDeCours, tGECDT_TravailAFaire };
TLX_ENUM(TypeGenreElementCDT, tGECDT_ContenuDeCours, tGECDT_TravailAFaire)
