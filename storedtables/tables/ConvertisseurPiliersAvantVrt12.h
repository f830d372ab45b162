#pragma once

#include "foundation/rtl/Interface.h"

#include <cstdint>

// Where the old pillars of the marks product's bases before 12 went: the converter registered
// under "PiliersAvantVrt12" by the pillars' reader answers for an old pillar ident its new
// pillar and stage idents.
struct IConvertisseurPiliersAvantVrt12 : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0F8E2B57-6C1D-4C0E-9A8B-3E57D0A4C912}");
    virtual bool NouvelleClePilierPalier(uint32_t AAncienPilier, uint32_t& AIdentPilier, uint32_t& AIdentPalier) = 0;
};
inline constexpr const char16_t* cConvertisseurPiliersAvantVrt12 = u"PiliersAvantVrt12";
