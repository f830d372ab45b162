#include "services/courses/ServiceCoursLocal.h"

TLX_CLASS_IMPL(TServiceCoursLocal)

void TServiceCoursLocal::DeclarerProxies() {
    // Local-only, and no article parameter travels: both stay in the server's process.
    constexpr int32_t typesDeClient = 10;
    EnregistrerService(IServiceCoursLocal::Declaration(), typesDeClient, {}, {}, true);
    EnregistrerService(IServiceCoursBasNiveau::Declaration(), typesDeClient, {}, {}, true);
}
