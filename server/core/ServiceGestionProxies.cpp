#include "server/core/ServiceGestionProxies.h"

#include "transport/invocation/InvocateursMultiplesCS.h"

TLX_SERVICE_IMPL(IServiceGestionProxies)
TLX_SERVICE_NIVEAUX(IServiceGestionProxies, NAC_Consultation)
TLX_CLASS_IMPL(TServiceGestionProxies)
TLX_CLASS_IMPL(TListeProxiesServicesApplicatifServeur)

TServiceGestionProxies::TServiceGestionProxies(TListeProxiesServicesInvocables* AListe,
                                               TGestionnaireInvocateursMultiplesCS* AGestionnaireCS)
    : TServiceInvocable(AListe), FGestionnaireCS(AGestionnaireCS) {}

void TServiceGestionProxies::DeclarerProxies() {
    EnregistrerInterface(IServiceGestionProxies::Declaration(), false, TypesClientGestionProxies);
}

void TServiceGestionProxies::RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                                              ComPtr<IGestionDonneesAnnexes>& AGestion,
                                              TypeTableauProxies& ATableauProxiesNotif) {
    ATableauProxies = ListeProxies()->TableauProxies(int32_t(ATypeDeClient));
    AGestion = ListeProxies()->GestionDonneesAnnexes();
    ATableauProxiesNotif = FGestionnaireCS ? FGestionnaireCS->TableauProxies(int32_t(ATypeDeClient)) : TypeTableauProxies{};
}

TListeProxiesServicesApplicatifServeur::TListeProxiesServicesApplicatifServeur() {
    TServiceInvocable::Creer<TServiceGestionProxies>(this, nullptr);
}
