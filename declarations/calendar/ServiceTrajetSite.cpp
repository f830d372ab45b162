#include "declarations/calendar/ServiceTrajetSite.h"

TLX_SERVICE_IMPL(IServiceTrajetSite)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceTrajetSite, NAC_Modification)
