#pragma once
// An interlocutor stands for one peer of the order traffic (a connected client, all clients,
// the local process). Orders carry theirs: it gives the context of the formatters that write
// and read them, the default carrying behaviour, and the proxy lists an incoming invocation
// may address. Network interlocutors also implement the synchronous and asynchronous sending
// of orders (ComportementsCS.h).

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/String.h"

#include <cstdint>

class TListeProxiesServicesInvocables;
struct TDescripteurComportementCS;
using TClasseComportementCS = const TDescripteurComportementCS*;

struct IInterlocuteur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{C9C09F2B-DEB1-4224-B008-D7852952F4A4}");
    // The context handed to the formatters that read or write orders for this peer.
    virtual void GetContexte(ComPtr<IInterface>& AContexte) = 0;
    virtual void SetContexte(IInterface* AContexte) = 0;
    virtual TListeProxiesServicesInvocables* GetListeProxiesParDefaut() = 0;
    virtual int32_t GetIdentifiant() = 0;
    // A carrying-behaviour class, or none.
    virtual TClasseComportementCS GetComportementParDefaut() = 0;
    virtual void SetComportementParDefaut(TClasseComportementCS AComportement) = 0;
    // The null GUID names the default list; an unknown identifier raises.
    virtual TListeProxiesServicesInvocables* GetListeProxies(const TGUID& AIdentifiant) = 0;
    virtual void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
    virtual void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
};
