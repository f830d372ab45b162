#include "server/parametres/ServicesParametresDeclares.h"

#include "data/xi/BaseXi.h"

TLX_SERVICE_IMPL(IServiceParametresTachesAuto)
TLX_SERVICE_IMPL(IServiceParametresPrevisionnel)
TLX_SERVICE_IMPL(IServiceParametresImpression)
TLX_SERVICE_IMPL(IServiceParametresGEP)
TLX_SERVICE_IMPL(IServiceParametresPropriete)
TLX_SERVICE_IMPL(IServiceParametresStatistiques)
TLX_SERVICE_IMPL(IServiceGestionImportation)
TLX_SERVICE_IMPL(IServiceParametresCalculateur)
TLX_SERVICE_IMPL(IServiceParametresImportTlx)
TLX_SERVICE_IMPL(IServiceParametresRessources)
TLX_SERVICE_IMPL(IServiceParametresGrille)
TLX_SERVICE_IMPL(IServiceParametresIdentite)
TLX_SERVICE_IMPL(IServiceParametresContact)

namespace {

template <class I>
ComPtr<I> ServiceParametresDeListe(IListeServicesInvocables* AListe) {
    if (!AListe) return nullptr;
    ComPtr<IInterface> service;
    AListe->GetService(I::IID, service);
    return Supports<I>(service);
}

} // namespace

ComPtr<IServiceParametresTachesAuto> GetServiceParametresTachesAuto(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresTachesAuto>(AListe);
}
ComPtr<IServiceParametresPrevisionnel> GetServiceParametresPrevisionnel(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresPrevisionnel>(AListe);
}
ComPtr<IServiceParametresImpression> GetServiceParametresImpression(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresImpression>(AListe);
}
ComPtr<IServiceParametresGEP> GetServiceParametresGEP(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresGEP>(AListe);
}
ComPtr<IServiceParametresPropriete> GetServiceParametresPropriete(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresPropriete>(AListe);
}

ComPtr<IServiceParametresStatistiques> GetServiceParametresStatistiques(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresStatistiques>(AListe);
}
ComPtr<IServiceGestionImportation> GetServiceGestionImportation(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceGestionImportation>(AListe);
}
ComPtr<IServiceParametresCalculateur> GetServiceParametresCalculateur(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresCalculateur>(AListe);
}
ComPtr<IServiceParametresImportTlx> GetServiceParametresImportTlx(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresImportTlx>(AListe);
}
ComPtr<IServiceParametresRessources> GetServiceParametresRessources(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresRessources>(AListe);
}
ComPtr<IServiceParametresGrille> GetServiceParametresGrille(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresGrille>(AListe);
}
ComPtr<IServiceParametresIdentite> GetServiceParametresIdentite(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresIdentite>(AListe);
}
ComPtr<IServiceParametresContact> GetServiceParametresContact(IListeServicesInvocables* AListe) {
    return ServiceParametresDeListe<IServiceParametresContact>(AListe);
}
