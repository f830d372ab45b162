#include "declarations/subjects/ServicesMatieresMEF.h"

TLX_SERVICE_IMPL(IServiceRelationMatiereMEF)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceRelationMatiereMEF, NAC_Modification)
