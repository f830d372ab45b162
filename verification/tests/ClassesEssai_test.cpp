// The test program's one definition of what the shared fixtures declare: the class descriptors
// of the base, user-base and server fixtures, the stand-in service of the server fixture, and
// the bodies of the services' server fixture.
#include "server/core/tests/ServeurEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "users/tests/BaseUtilisateursEssai.h"

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)
TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_SERVICE_NIVEAUX(IServiceEssaiServeur, NAC_Modification, (Lire, NAC_Consultation), (Administrer, NAC_Administration))
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)

#include "services/tests/ServeurServicesEssai_test.cpp"
