// The server loads its window module from beside itself (or from the build that made it) when
// it runs in window mode.
#include "host/ModeFenetres.h"
#include "ui/module/ChargeurModuleFenetres.h"

namespace {

const bool g_chargeurInstalle = [] {
    InstallerChargeurModuleFenetres(&ChargerModuleFenetres);
    return true;
}();

} // namespace
