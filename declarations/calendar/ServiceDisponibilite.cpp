#include "declarations/calendar/ServiceDisponibilite.h"

TLX_SERVICE_IMPL(IServiceDisponibilite)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceDisponibilite, NAC_Modification)
