#include "services/settings/ServicesListesReference.h"

TLX_SERVICE_IMPL(IServiceRelationProfessionSituation)
TLX_SERVICE_IMPL(IServiceParametresLibelle)

// What only reads may be consulted; the rest needs the right to modify.
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceRelationProfessionSituation, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresLibelle, NAC_Modification)
