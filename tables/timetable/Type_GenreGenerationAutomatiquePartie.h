#pragma once
// How a partition and its class parts were generated: by hand, by subject (the part's value is
// then a subject), split in two, one third and two thirds, girls and boys, otherwise, taken
// from the marks product (fixed or variable membership) or from the national administration's
// data.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreGenerationAutomatiquePartie : uint8_t {
    GAPAucun,
    GAPMatiere,
    GAPDedoublement,
    GAPUnTiersDeuxTiers,
    GAPFillesGarcons,
    GAPAutre,
    GAPVarentaNonGAEV,
    GAVarentaGAEV,
    GAPSconet
};
TLX_ENUM(TypeGenreGenerationAutomatiquePartie, GAPAucun, GAPMatiere, GAPDedoublement, GAPUnTiersDeuxTiers,
         GAPFillesGarcons, GAPAutre, GAPVarentaNonGAEV, GAVarentaGAEV, GAPSconet)
