#include "declarations/studentlife/ServiceDispense.h"

TLX_SERVICE_IMPL(IServiceDispense)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceDispense, NAC_Modification)
