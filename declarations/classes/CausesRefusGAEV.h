#pragma once
// Why a course cannot switch to variable-membership (GAEV) parts, or back: 16-bit sets, bit n
// for the value of ordinal n.

#include "foundation/rtl/Set.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeCauseRefusGAEV : uint8_t {
    CRGAEV_PartieFixe,
    CRGAEV_CoursMixte,
    CRGAEV_CoursSubstitutMixte,
    CRGAEV_GroupeMixte,
    CRGAEV_GroupePartiesMultiples,
    CRGAEV_CoursPartiesMultiples,
    CRGAEV_CoursSubstitutPartiesMultiples,
    CRGAEV_LiensCours,
    CRGAEV_LiensEleves,
    CRGAEV_LiensSubstitutsGenants,
    CRGAEV_Autre
};
TLX_ENUM(TypeCauseRefusGAEV, CRGAEV_PartieFixe, CRGAEV_CoursMixte, CRGAEV_CoursSubstitutMixte, CRGAEV_GroupeMixte,
         CRGAEV_GroupePartiesMultiples, CRGAEV_CoursPartiesMultiples, CRGAEV_CoursSubstitutPartiesMultiples,
         CRGAEV_LiensCours, CRGAEV_LiensEleves, CRGAEV_LiensSubstitutsGenants, CRGAEV_Autre)
using TypeCausesRefusGAEV = TSet<TypeCauseRefusGAEV, 0, 15>;
static_assert(sizeof(TypeCausesRefusGAEV) == 2);

enum TypeCauseRefusNonGAEV : uint8_t { CRNGAEV_ElevesNonConstants };
TLX_ENUM(TypeCauseRefusNonGAEV, CRNGAEV_ElevesNonConstants)
using TypeCausesRefusNonGAEV = TSet<TypeCauseRefusNonGAEV, 0, 15>;
static_assert(sizeof(TypeCausesRefusNonGAEV) == 2);
