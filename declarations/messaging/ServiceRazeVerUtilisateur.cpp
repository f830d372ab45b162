#include "declarations/messaging/ServiceRazeVerUtilisateur.h"

TLX_SERVICE_IMPL(IServiceRazeVerUtilisateur)

// It writes the online accounts, which belong to the user base: administrators only, as the
// user base's own services.
TLX_SERVICE_NIVEAUX(IServiceRazeVerUtilisateur, NAC_Administration)
