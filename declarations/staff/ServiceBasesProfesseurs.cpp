#include "declarations/staff/ServiceBasesProfesseurs.h"

TLX_SERVICE_IMPL(IServiceBasesProfesseurs)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceBasesProfesseurs, NAC_Modification)
