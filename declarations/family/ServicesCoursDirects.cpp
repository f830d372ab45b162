#include "declarations/family/ServicesCoursDirects.h"

TLX_SERVICE_IMPL(IServiceAnnulationCoursDirect)
TLX_SERVICE_IMPL(IServiceCorrectionCoursDirect)
TLX_SERVICE_IMPL(IServiceCoursDirect)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceAnnulationCoursDirect, NAC_Modification)
// The repair of bases writes without the business checks: administrators only.
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceCorrectionCoursDirect, NAC_Administration)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceCoursDirect, NAC_Modification)
