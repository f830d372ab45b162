// The class descriptors of the stored-table tests' classes the merge tests use.

#include "storedtables/tests/BaseBrvEssai.h"

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

// The server fixtures' classes and the bodies of the services' server fixture.
#include "server/core/tests/ServeurEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "users/tests/BaseUtilisateursEssai.h"

TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)
TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_SERVICE_NIVEAUX(IServiceEssaiServeur, NAC_Modification, (Lire, NAC_Consultation), (Administrer, NAC_Administration))
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)

#include "services/tests/ServeurServicesEssai_test.cpp"
