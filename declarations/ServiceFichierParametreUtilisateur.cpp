#include "declarations/ServiceFichierParametreUtilisateur.h"

TLX_SERVICE_IMPL(IServiceFichierParametreUtilisateur)
// It deletes another user's preferences: administration, as the copies of the users.
TLX_SERVICE_NIVEAUX(IServiceFichierParametreUtilisateur, NAC_Administration)
