#include "services/settings/GestionViolationsParService.h"

#include "declarations/ServicesEnProcessus.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/parametres/ServicesParametresDeclares.h"

void TGestionViolationsParService::ModifierViolationsActives(TBaseXiBrv* ABase, bool AValeur) {
    ComPtr<IServiceParametresCalculateur> service;
    if (ABase && ABase->ListeServices()) service = GetServiceParametresCalculateur(ABase->ListeServices());
    if (!service) throw Exception(u"Service des paramètres du calculateur indisponible");
    service->ModifierViolationsActives(AValeur);
}

namespace {
// When this process does not commit itself, the violations go through the base's course API,
// which hands them to the placement service.
IServiceCours* ApiCoursSiCommitNonLocal(TBaseXiBrv* ABase, ComPtr<IServiceCours>& AService) {
    if (!G_Violations || G_Violations->GetModeCommit() == cCommitLocal || !ABase || !ABase->ListeServices())
        return nullptr;
    GetServiceCours(ABase->ListeServices(), AService);
    return AService.get();
}
} // namespace

void TGestionViolationsParService::ActiverViolations(TBaseXiBrv* ABase, TypeOptionViolation AOption) {
    ComPtr<IServiceCours> cours;
    if (IServiceCours* api = ApiCoursSiCommitNonLocal(ABase, cours)) return api->ActiverViolations(AOption);
    ActiverViolationsSurServeur(AOption);
}

void TGestionViolationsParService::MettreAJourViolations(TBaseXiBrv* ABase, std::span<const uint32_t> ACours,
                                                         const TypeDomaine& ADomaine, uint32_t AAnciennePlaceVraie) {
    ComPtr<IServiceCours> cours;
    if (IServiceCours* api = ApiCoursSiCommitNonLocal(ABase, cours))
        return api->MettreAJourViolations(ACours, ADomaine, AAnciennePlaceVraie);
    MettreAJourViolationsSurServeur(ACours, ADomaine, AAnciennePlaceVraie);
}

void InstallerGestionViolationsParService() {
    static TGestionViolationsParService relais;
    G_ServiceGestionViolations = &relais;
}
