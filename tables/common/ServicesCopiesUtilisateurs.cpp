#include "tables/common/ServicesCopiesUtilisateurs.h"

#include "data/xi/BaseXi.h"

TLX_SERVICE_IMPL(IServiceCopieGroupeUtilisateur)
TLX_SERVICE_IMPL(IServiceCopieUtilisateur)

// They decide whom the right precisions name: administration.
TLX_SERVICE_NIVEAUX(IServiceCopieGroupeUtilisateur, NAC_Administration)
TLX_SERVICE_NIVEAUX(IServiceCopieUtilisateur, NAC_Administration)

ComPtr<IServiceCopieGroupeUtilisateur> GetServiceCopieGroupeUtilisateur(IListeServicesInvocables* AListe) {
    if (!AListe) return nullptr;
    ComPtr<IInterface> service;
    AListe->GetService(IServiceCopieGroupeUtilisateur::IID, service);
    return Supports<IServiceCopieGroupeUtilisateur>(service);
}

ComPtr<IServiceCopieUtilisateur> GetServiceCopieUtilisateur(IListeServicesInvocables* AListe) {
    if (!AListe) return nullptr;
    ComPtr<IInterface> service;
    AListe->GetService(IServiceCopieUtilisateur::IID, service);
    return Supports<IServiceCopieUtilisateur>(service);
}
