#pragma once
// The declaration of the service of the journeys between sites.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/Duree.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_TrajetSite.h"

#include <span>

TLX_SERVICE(IServiceTrajetSite, "{676C3290-C0E2-41BD-99CE-0E8C9AA07E08}",
    (void, CreerSurModele, (Var, TypeTrajetSite, ATrajetSite), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroSiteA), (Entree, uint32_t, ANumeroSiteB),
        (Const, TypeDuree, ADureeTrajet), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDureeTrajet, (Entree, uint32_t, ANumeroTrajetSite), (Const, TypeDuree, ADureeTrajet)),
    (ComPtr<IResultat>, ModifierDureeTrajetTableau, (Const, std::span<const uint32_t>, ATableauTrajetsSite),
        (Const, TypeDuree, ADureeTrajet), (Entree, TypeOptionOperationTableau, AOption)),
    (void, CreerDuSite, (Entree, uint32_t, ANumeroSite)),
    (void, CreerDesSitesExistants),
    (void, Supprimer, (Entree, uint32_t, ANumeroTrajetSite)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauTrajetsSite),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(TrajetSite)
