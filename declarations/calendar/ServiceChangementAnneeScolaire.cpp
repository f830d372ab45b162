#include "declarations/calendar/ServiceChangementAnneeScolaire.h"

TLX_SERVICE_IMPL(IServiceGestionChangementAnneeScolaire)

// The change of school year turns the whole base over: an administrator's operation.
TLX_SERVICE_NIVEAUX(IServiceGestionChangementAnneeScolaire, NAC_Administration)
