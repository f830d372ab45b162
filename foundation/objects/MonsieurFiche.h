#pragma once
// The form manager of the administration window, which registers itself.
// Its operations are declared with the subsystem that implements it; the lower layers only
// reach it through the service locator.

#include "foundation/rtl/Interface.h"

struct IMonsieurFiche : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{DA2A1438-2E27-402D-9781-EA0A61FE00FE}");
};

// The registered extension; null when none is registered or outside the main thread.
ComPtr<IMonsieurFiche> GetMonsieurFiche();
