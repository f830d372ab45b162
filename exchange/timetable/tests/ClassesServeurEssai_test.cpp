// The exchange tests' one definition of the server fixtures' classes: the served-base tests of
// the imports and of the national-data build share them.

#include "services/tests/ServeurServicesEssai.h"

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_SERVICE_NIVEAUX(IServiceEssaiServeur, NAC_Modification, (Lire, NAC_Consultation),
                    (Administrer, NAC_Administration))
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)
#include "services/tests/ServeurServicesEssai_test.cpp"
