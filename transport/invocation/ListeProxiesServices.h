#pragma once
// Lists of service proxies, keyed by interface GUID. Each list has a network identifier, so that
// a peer can name the list its call addresses; bases of tables and interlocutors own lists. A
// service registers by building its descriptor, creating its marshalling proxy with itself as
// the implementation and adding the proxy to the list it was created with:
//
//     ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceExemple::Declaration()));
//     ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
//     proxy->SetService(service);
//     liste.AjouterProxy(proxy.get());
//
// GetService answers the implementation, else the proxy, whose service interface marshals
// every call: a caller always gets an object answering the interface, local or remote.

#include "data/xi/BaseXi.h"
#include "transport/invocation/ProxyServiceInvocable.h"

#include <map>
#include <vector>

// Proxies handed to a peer: each travels with its service's descriptor.
using TypeTableauProxies = std::vector<ComPtr<IProxyServiceInvocable>>;

// The handler of the annex bytes that travel with each invocation of a list.
struct IGestionDonneesAnnexes : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{7B729BE4-1D19-4039-B0C1-2151C22EB0FB}");
    // The bytes a caller sends with its invocations.
    virtual void GetDonneesAnnexes(TBytes& AOctets) = 0;
    // Before a received invocation; AJeton is handed back to FinInvocation.
    virtual void SetDonneesAnnexes(const TBytes& AOctets, ComPtr<IInterface>& AJeton) = 0;
    virtual void FinInvocation(IInterface* AJeton, bool AReussite) = 0;
};

class TListeProxiesServicesInvocables : public TObjetInterfacable, public virtual IListeServicesInvocables {
    TLX_CLASS(TListeProxiesServicesInvocables, TObjetInterfacable)
    TLX_INTERFACES(IListeServicesInvocables)
public:
    // Owned; a fresh network identifier.
    TListeProxiesServicesInvocables();
    explicit TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau);

    bool ProxyRecense(const TGUID& AGuid) const { return Place(AGuid) != kAucune; }
    // Raises "Service non recensé %s" when absent.
    ComPtr<IProxyServiceInvocable> GetProxy(const TGUID& AGuid) const;
    // Adds or replaces; a null proxy removes the entry.
    void SetProxy(const TGUID& AGuid, IProxyServiceInvocable* AProxy);
    void AjouterProxy(IProxyServiceInvocable* AProxy);
    void Vider();
    // The proxy's implementation, else the proxy itself; null when absent.
    void GetService(const TGUID& AGuidService, ComPtr<IInterface>& AService) override;
    // The proxies whose client-type mask shares a bit with ATypesDeClient, in GUID order.
    TypeTableauProxies TableauProxies(int32_t ATypesDeClient) const;
    // Runs an invocation received from a peer; the annex handler, when there is one, is told
    // before and after (with whether the call raised).
    void InvoquerViaProxy(const TGUID& AGuidService, int32_t ANumeroMethode, IContexteSerialisation* AContexte,
                          const TBytes& ARequete, const TBytes& AAnnexes, TBytes& AReponse);

    const TGUID& IdentifiantReseau() const { return FIdentifiantReseau; }
    void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion) { FGestionDonneesAnnexes = AGestion; }
    IGestionDonneesAnnexes* GestionDonneesAnnexes() const { return FGestionDonneesAnnexes.get(); }

private:
    // The proxies side by side in the order they came, and an open-addressed index of their GUIDs
    // (a slot holds an entry's place plus one, 0 when free; at most half the slots used): a base's
    // list holds hundreds of proxies, made one after the other and looked up at every call.
    struct TEntree {
        TGUID Guid;
        ComPtr<IProxyServiceInvocable> Proxy;
    };
    static constexpr size_t kAucune = size_t(-1);
    // The entry's place, kAucune when absent.
    size_t Place(const TGUID& AGuid) const;
    void Indexer(size_t APlace);
    void ReconstruireIndex(size_t ATaille);

    std::vector<TEntree> FEntrees;
    std::vector<uint32_t> FIndex;
    ComPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
    TGUID FIdentifiantReseau{};
};
