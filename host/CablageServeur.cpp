#include "host/CablageServeur.h"

namespace {

// Filled by static initialisers: a constant-initialised array, so that none of them can run
// before it exists.
TProcedureCablage g_procedures[ECS_Nombre] = {};

} // namespace

void InstallerCablageServeur(TEtapeCablageServeur AEtape, TProcedureCablage AProcedure) {
    if (AEtape < ECS_Nombre) g_procedures[AEtape] = AProcedure;
}

void CablerServeur(TEtapeCablageServeur AEtape) {
    if (AEtape < ECS_Nombre && g_procedures[AEtape]) g_procedures[AEtape]();
}
