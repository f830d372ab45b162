#pragma once
// The enumerations of the orientation of pupils: the cycle of a track, what a pupil's
// orientation item is (a family request, an opinion or a decision of the class council) and
// where it was entered.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeCycle : uint8_t { CycleIndetermine, CycleCourt, CycleLong };
TLX_ENUM(TypeCycle, CycleIndetermine, CycleCourt, CycleLong)

enum TypeGenreOrientation : uint8_t {
    CO_Aucune,
    CO_DemandeFamilleT2,
    CO_DemandeFamilleT3,
    CO_AvisConseil,
    CO_DecisionConseil,
    CO_DecisionDefinitive,
    CO_OrientationEffective
};
TLX_ENUM(TypeGenreOrientation, CO_Aucune, CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil,
         CO_DecisionConseil, CO_DecisionDefinitive, CO_OrientationEffective)

enum TypeOrigineSaisieOrientation : uint8_t { OSO_Aucune, OSO_Internet, OSO_Varenta, OSO_Kelvora };
TLX_ENUM(TypeOrigineSaisieOrientation, OSO_Aucune, OSO_Internet, OSO_Varenta, OSO_Kelvora)
