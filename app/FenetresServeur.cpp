// The server loads its window module from beside itself, where the build puts it and the
// installation installs it, when it runs in window mode; never from elsewhere.
#include "host/ChargeurModuleFenetres.h"
#include "host/ModeFenetres.h"

namespace {

const bool g_chargeurInstalle = [] {
    InstallerChargeurModuleFenetres([](std::string& AErreur) { return ChargerModuleFenetres(DossierProgramme(), AErreur); });
    return true;
}();

} // namespace
