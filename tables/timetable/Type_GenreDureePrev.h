#pragma once
// The kinds of duration of next year's forecast: a subject taught to the whole class, to the
// class split in two, or to a reduced group. The forecast services, subject-MEF relations and
// forecast structures share it.

#include "foundation/rtl/Set.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreDureePrev : uint8_t { gdpClasse, gdpDedoublee, gdpReduite };
TLX_ENUM(TypeGenreDureePrev, gdpClasse, gdpDedoublee, gdpReduite)
// Several kinds at once (the groupings a forecast service is detached from).
using TypeGenresDureePrev = TSet<TypeGenreDureePrev>;
