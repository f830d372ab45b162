#pragma once
// The event journals of the application.
// Its operations are declared with the subsystem that implements it; the lower layers only
// reach it through the service locator.

#include "foundation/rtl/Interface.h"

struct IJournauxEvenements : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}");
};

// The registered extension; null when none is registered or outside the main thread.
ComPtr<IJournauxEvenements> GetJournauxEvenements();
// The same, answering whether one is registered.
bool TrouverJournauxEvenements(ComPtr<IJournauxEvenements>& AJournaux);
