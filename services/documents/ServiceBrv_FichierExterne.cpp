#include "services/documents/ServiceBrv_FichierExterne.h"

#include "data/settings/FluxSerialisable.h"

TLX_SERVICE_IMPL(IServiceFichierExterne)
TLX_SERVICE_IMPL(IServiceFichierExterneServeur)
// Fetching a file is a read: a consulting connection may do it.
TLX_SERVICE_NIVEAUX(IServiceFichierExterneServeur, NAC_Consultation)
