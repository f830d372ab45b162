#include "declarations/studentlife/ServicePublication.h"

TLX_SERVICE_IMPL(IServicePublication)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServicePublication, NAC_Modification)
