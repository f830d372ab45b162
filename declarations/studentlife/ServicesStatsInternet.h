#pragma once
// The declarations of the web space's statistics: page visits per tab, space and day, and the
// days each user of a space connected.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "tables/messaging/TableBrv_StatsPageInternet.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"

TLX_SERVICE(IServiceStatsPageInternet, "{0AF5C0B3-C76E-4676-8822-9BCFBF72C76E}",
    (void, CreerSurModele, (Var, TypeStatsPageInternet, AStatsPageInternet), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, TypeGenreOngletInternet, AOnglet), (Entree, TypeGenreEspace, AEspace),
        (Entree, TDateTime, ADate), (Entree, uint32_t, ANombreDAcces), (Entree, uint32_t, ANombreDeVisualisation),
        (Entree, TDateTime, ATempsSurPage), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNombreDAcces, (Entree, uint32_t, ANumeroStatsPageInternet), (Entree, uint32_t, ANombreDAcces)),
    (void, Supprimer, (Entree, uint32_t, ANumeroStatsPageInternet)))
TLX_GETTER_SERVICE(StatsPageInternet)

TLX_SERVICE(IServiceStatsUtilisateurInternet, "{B554403F-3188-4520-B87E-DC393DB06555}",
    (void, Creer, (Entree, TypeGenreEspace, AEspace), (Entree, uint32_t, ANumeroArticleEspace),
        (Const, TypeTableauFixeDeDomaineJour, AConnexion), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierConnexion, (Entree, uint32_t, ANumeroStatsUtilisateurInternet),
        (Const, TypeTableauFixeDeDomaineJour, AConnexion)),
    (void, Supprimer, (Entree, uint32_t, ANumeroStatsUtilisateurInternet)))
TLX_GETTER_SERVICE(StatsUtilisateurInternet)
