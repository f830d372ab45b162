#include "declarations/messaging/ServiceProfilsMessagerie.h"

TLX_SERVICE_IMPL(IServiceProfilsMessagerie)

TLX_SERVICE_NIVEAUX(IServiceProfilsMessagerie, NAC_Administration, (RecupererListe, NAC_Consultation))
