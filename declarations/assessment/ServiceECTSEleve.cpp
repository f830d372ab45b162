#include "declarations/assessment/ServiceECTSEleve.h"

TLX_SERVICE_IMPL(IServiceECTSEleve)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceECTSEleve, NAC_Modification)
