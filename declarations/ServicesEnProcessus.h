#pragma once
// The services that run only in the server's process: the course service and the integrity
// services that other services call to keep the base consistent. They are registered in a base's
// list like the others but never travel; only their number of operations is fixed until their
// callers arrive.

#include "declarations/ServiceBrv.h"
#include "foundation/collections/CollectionDe.h"

TLX_SERVICE_EN_PROCESSUS(IServiceCours, "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}", 77)
TLX_GETTER_SERVICE(Cours)
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteDiscipline, "{FB24387D-7F20-4B21-8861-585EA78C2DFC}", 1)
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteGAEV, "{3E868718-3020-4EA1-A993-8480560D9080}", 6)
TLX_GETTER_SERVICE(IntegriteGAEV)
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteGestionGroupe, "{FE456C05-74A5-403C-A9CC-EDC333D73F0F}", 2)
// The checks without effect of linking two class parts: the error code bit (0 when the link may be
// made), with the groups and normal courses in the way.
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteGestionParties, "{2368002D-FE25-4A28-B3F0-E593533350B6}", 3,
    (int32_t, TesterLienParties, (Entree, uint32_t, ANumeroPartie1), (Entree, uint32_t, ANumeroPartie2),
        (Sortie, TCardinalDynArray, AGroupesCommuns), (Sortie, TCardinalDynArray, ACoursNormauxCommuns),
        (Sortie, TCardinalDynArray, ACoursNormauxSimultanes)),
    (uint16_t, CodeErreurLienParties, (Entree, uint32_t, ANumeroPartie1), (Entree, uint32_t, ANumeroPartie2)),
    (void, PartiesNonLiables, (Entree, uint32_t, ANumeroPartie), (Sortie, TCardinalDynArray, AParties)))
TLX_GETTER_SERVICE(IntegriteGestionParties)
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteInspecteurPedagogique, "{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}", 1)
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteRessourcesDEleve, "{C298C115-C731-4716-BE33-5344AC98AEB9}", 3)
TLX_GETTER_SERVICE(IntegriteRessourcesDEleve)
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteVille, "{E33DDAB6-B04F-493B-AEC5-C64233D44A81}", 1)
