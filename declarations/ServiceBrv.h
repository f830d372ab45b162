#pragma once
// How code reaches a service: its typed getter. Every service interface is declared once with
// TLX_SERVICE (foundation/objects/DeclarationService.h: GUID, operations in wire order, each
// parameter's passing kind), and its getter with one line beside it:
//
//     TLX_SERVICE(IServiceCivilite, "{...}", ...)
//     TLX_GETTER_SERVICE(Civilite)     // void GetServiceCivilite(liste, ComPtr<IServiceCivilite>&)
//
// A getter asks the list for the service registered under the interface's GUID: the service
// itself when it lives in this process, else the proxy, whose stub marshals each call. It
// raises "Service non recensé %s" (the GUID braced) when nothing is registered under that GUID,
// and the interface-cast error when what is registered does not answer the interface; it never
// returns nil. On the server the list is that of the base in service.

#include "foundation/objects/DeclarationService.h"

struct IListeServicesInvocables;

// What is registered under AGuid, as asked of the list; raises as above.
ComPtr<IInterface> ServiceRecense(IListeServicesInvocables* AListe, const TGUID& AGuid);
// The interface-cast error.
[[noreturn]] void LeverTranstypageService(const TGUID& AGuid);

template <class I>
void GetServiceDeListe(IListeServicesInvocables* AListe, ComPtr<I>& AService) {
    ComPtr<I> service = Supports<I>(ServiceRecense(AListe, I::IID));
    if (!service) LeverTranstypageService(I::IID);
    AService = std::move(service);
}

#define TLX_GETTER_SERVICE(Entite)                                                                            \
    inline void GetService##Entite(IListeServicesInvocables* AListe, ComPtr<IService##Entite>& AService) {   \
        GetServiceDeListe(AListe, AService);                                                                  \
    }

// The getter of a provider a caller may do without: nil when the list serves nothing under the
// interface's GUID (or there is no list), the interface-cast error as above otherwise.
ComPtr<IInterface> ServiceRecenseOuNil(IListeServicesInvocables* AListe, const TGUID& AGuid);

template <class I>
void GetServiceFacultatifDeListe(IListeServicesInvocables* AListe, ComPtr<I>& AService) {
    ComPtr<IInterface> recense = ServiceRecenseOuNil(AListe, I::IID);
    ComPtr<I> service = recense ? Supports<I>(recense) : ComPtr<I>();
    if (recense && !service) LeverTranstypageService(I::IID);
    AService = std::move(service);
}

#define TLX_GETTER_SERVICE_FACULTATIF(Entite)                                                                 \
    inline void GetService##Entite(IListeServicesInvocables* AListe, ComPtr<IService##Entite>& AService) {   \
        GetServiceFacultatifDeListe(AListe, AService);                                                        \
    }
