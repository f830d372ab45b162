#include "declarations/studentlife/ServiceSequenceAbsence.h"

TLX_SERVICE_IMPL(IServiceSequenceAbsence)

TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceSequenceAbsence, NAC_Modification)
