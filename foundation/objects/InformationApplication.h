#pragma once
// The running application's information, registered by the server runtime at start-up.
// Its operations are declared with the subsystem that implements it; the lower layers only
// reach it through the service locator.

#include "foundation/rtl/Interface.h"

struct IInformationApplication : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
};

// The registered extension; null when none is registered or outside the main thread.
ComPtr<IInformationApplication> GetInformationApplication();
