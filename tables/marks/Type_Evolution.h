#pragma once
// The trend of a pupil's results on a report card, and its sign as typed by a user.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

namespace Type_Evolution {
// sTable is spelled so in the stored names.
enum TypeEvolution : uint8_t { Vide, Hausse, sTable, Baisse };
} // namespace Type_Evolution

TLX_ENUM(Type_Evolution::TypeEvolution, Type_Evolution::Vide, Type_Evolution::Hausse, Type_Evolution::sTable,
         Type_Evolution::Baisse)

namespace Type_Evolution {
// "=" stable, "+" rising, "-" falling, compared exactly; any other text gives no trend.
TypeEvolution EvolutionDeTexte(StringView ATexte);
} // namespace Type_Evolution
