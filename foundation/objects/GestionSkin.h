#pragma once
// The skin manager of the control library, which registers itself.
// Its operations are declared with the subsystem that implements it; the lower layers only
// reach it through the service locator.

#include "foundation/rtl/Interface.h"

struct IGestionSkin : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{963E875E-9014-4F46-8E76-BC030FBE1F9A}");
};

// The registered extension; null when none is registered or outside the main thread.
ComPtr<IGestionSkin> GetGestionSkin();
