#include "services/documents/ServiceBrv_FichierExterne.h"

#include "data/settings/FluxSerialisable.h"

TLX_SERVICE_IMPL(IServiceFichierExterne)
TLX_SERVICE_IMPL(IServiceFichierExterneServeur)
