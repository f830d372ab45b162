#include "declarations/pupils/ServiceEleve.h"

TLX_SERVICE_IMPL(IServiceEleve)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceEleve, NAC_Modification)
