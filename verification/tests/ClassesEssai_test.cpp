// The test program's one definition of the class descriptors of the shared base fixtures.
#include "storedtables/tests/BaseBrvEssai.h"
#include "users/tests/BaseUtilisateursEssai.h"

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
