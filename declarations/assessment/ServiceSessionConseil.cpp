#include "declarations/assessment/ServiceSessionConseil.h"

TLX_SERVICE_IMPL(IServiceSessionConseil)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceSessionConseil, NAC_Modification)
