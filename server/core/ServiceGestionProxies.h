#pragma once
// The proxies the server publishes to its clients. A client asks a published list, through
// IServiceGestionProxies, for the proxies of its client type (each with its service's
// descriptor), the list's annex-data handler and the proxies of the base's multicast manager,
// through which it receives notifications.

#include "server/core/ServicesInvocables.h"

TLX_SERVICE(IServiceGestionProxies, "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}",
    (void, RecupererProxies, (Entree, uint32_t, ATypeDeClient), (Sortie, TypeTableauProxies, ATableauProxies),
        (Sortie, ComPtr<IGestionDonneesAnnexes>, AGestion), (Sortie, TypeTableauProxies, ATableauProxiesNotif)))

// The client-type mask of the service's own proxy.
inline constexpr int32_t TypesClientGestionProxies = int32_t(0x80000000u);

class TServiceGestionProxies : public TServiceInvocable, public virtual IServiceGestionProxies {
    TLX_CLASS(TServiceGestionProxies, TServiceInvocable)
    TLX_INTERFACES(IServiceGestionProxies)
public:
    // Neither the list nor the multicast manager (may be null) is owned.
    TServiceGestionProxies(TListeProxiesServicesInvocables* AListe, TGestionnaireInvocateursMultiplesCS* AGestionnaireCS);

    // One generic proxy, not asynchronous, for the client types of TypesClientGestionProxies.
    void DeclarerProxies() override;
    // The list's proxies and the multicast manager's for that client type (none without a
    // manager), and the list's annex-data handler.
    void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                          ComPtr<IGestionDonneesAnnexes>& AGestion, TypeTableauProxies& ATableauProxiesNotif) override;

private:
    TGestionnaireInvocateursMultiplesCS* FGestionnaireCS;
};

// A list the server publishes: it carries the service through which a client fetches it.
class TListeProxiesServicesApplicatifServeur : public TListeProxiesServicesInvocables {
    TLX_CLASS(TListeProxiesServicesApplicatifServeur, TListeProxiesServicesInvocables)
public:
    TListeProxiesServicesApplicatifServeur();
};
