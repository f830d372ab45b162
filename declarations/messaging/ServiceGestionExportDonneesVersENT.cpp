#include "declarations/messaging/ServiceGestionExportDonneesVersENT.h"

TLX_SERVICE_IMPL(IServiceGestionExportDonneesVersENT)
// It rewrites people's logins: administration, as the login services.
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceGestionExportDonneesVersENT, NAC_Administration)
