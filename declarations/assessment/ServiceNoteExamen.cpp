#include "declarations/assessment/ServiceNoteExamen.h"

TLX_SERVICE_IMPL(IServiceNoteExamen)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceNoteExamen, NAC_Modification)
