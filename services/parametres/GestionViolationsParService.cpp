#include "services/parametres/GestionViolationsParService.h"

#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/parametres/ServicesParametresDeclares.h"

void TGestionViolationsParService::ModifierViolationsActives(TBaseXiBrv* ABase, bool AValeur) {
    ComPtr<IServiceParametresCalculateur> service;
    if (ABase && ABase->ListeServices()) service = GetServiceParametresCalculateur(ABase->ListeServices());
    if (!service) throw Exception(u"Service des paramètres du calculateur indisponible");
    service->ModifierViolationsActives(AValeur);
}

void TGestionViolationsParService::ActiverViolations(TBaseXiBrv*, TypeOptionViolation AOption) {
    ActiverViolationsSurServeur(AOption);
}

void TGestionViolationsParService::MettreAJourViolations(TBaseXiBrv*, std::span<const uint32_t> ACours,
                                                         const TypeDomaine& ADomaine, uint32_t AAnciennePlaceVraie) {
    MettreAJourViolationsSurServeur(ACours, ADomaine, AAnciennePlaceVraie);
}

void InstallerGestionViolationsParService() {
    static TGestionViolationsParService relais;
    G_ServiceGestionViolations = &relais;
}
