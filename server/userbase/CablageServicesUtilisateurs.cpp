// The server's user base gets its services once built: the list of local service proxies,
// owned by the stored base.

#include "server/userbase/ServicesUtilisateurs.h"
#include "users/InstanciateurBaseUtilisateurs.h"

namespace {

void AttacherServicesUtilisateurs(TNetBaseUtilisateurs* ANetBase) {
    if (!ANetBase || !ANetBase->BaseUtilisateurs()) return;
    ANetBase->AttacherObjet(std::make_unique<TProxiesServicesLocauxUTI>(ANetBase->BaseUtilisateurs()));
}

struct TInstallationServicesUtilisateurs {
    TInstallationServicesUtilisateurs() { TInstanciateurBaseUTIServeur::AttacherServices = &AttacherServicesUtilisateurs; }
} g_installationServicesUtilisateurs;

} // namespace
