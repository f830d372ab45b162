#include "declarations/studentlife/ServiceRencontre.h"

TLX_SERVICE_IMPL(IServiceRencontre)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceRencontre, NAC_Modification)
