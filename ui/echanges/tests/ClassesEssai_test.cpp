// The test program's one definition of the class descriptors that the shared base and server
// fixtures declare, and of the services' server fixture.

#include "services/tests/ServeurServicesEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)
TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_SERVICE_NIVEAUX(IServiceEssaiServeur, NAC_Modification, (Lire, NAC_Consultation),
                    (Administrer, NAC_Administration))
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)
#include "services/tests/ServeurServicesEssai_test.cpp"
