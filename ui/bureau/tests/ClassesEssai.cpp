// The test program's one definition of the class descriptors and declarations that the shared
// fixtures declare.
#include "server/core/tests/ServeurEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)
