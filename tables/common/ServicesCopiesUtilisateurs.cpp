#include "tables/common/ServicesCopiesUtilisateurs.h"

#include "data/xi/BaseXi.h"

TLX_SERVICE_IMPL(IServiceCopieGroupeUtilisateur)

ComPtr<IServiceCopieGroupeUtilisateur> GetServiceCopieGroupeUtilisateur(IListeServicesInvocables* AListe) {
    if (!AListe) return nullptr;
    ComPtr<IInterface> service;
    AListe->GetService(IServiceCopieGroupeUtilisateur::IID, service);
    return Supports<IServiceCopieGroupeUtilisateur>(service);
}
