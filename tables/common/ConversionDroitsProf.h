#pragma once
// The conversion of the functional rights of teacher profiles, which the school base's tables
// call and the user-base layer implements (users/ConvertisseursDroits.h); found in the service
// locator.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/product/Version.h"

struct IConversionDroitProfDeTlx : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{63189D93-CA25-4B8F-BD42-761E3BA0EE7C}");
    // The teachers' defaults, filtered by GA_Modif (the first argument is not used).
    virtual void DroitsParDefautProf(int32_t AInutilise, TBytes& ADroits) = 0;
    // A teacher-profile blob stored by a school base of AVersion, brought to the current numbering.
    virtual void ConvertirDroitsProf(const TypeVersion& AVersion, const TBytes& ADroits, TBytes& AResultat) = 0;
};
