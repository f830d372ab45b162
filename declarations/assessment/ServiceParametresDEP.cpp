#include "declarations/assessment/ServiceParametresDEP.h"

TLX_SERVICE_IMPL(IServiceParametresDEP)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresDEP, NAC_Modification)
