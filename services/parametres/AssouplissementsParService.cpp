#include "services/parametres/AssouplissementsParService.h"

#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/parametres/ServicesParametresDeclares.h"

namespace {

ComPtr<IServiceParametresCalculateur> ServiceDe(TBaseXiBrv* ABase) {
    ComPtr<IServiceParametresCalculateur> service;
    if (ABase && ABase->ListeServices()) service = GetServiceParametresCalculateur(ABase->ListeServices());
    if (!service) throw Exception(u"Service des paramètres du calculateur indisponible");
    return service;
}

} // namespace

void TAssouplissementsParService::ModifierAssouplissement_SetActif(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre,
                                                                   bool AActif) {
    ServiceDe(ABase)->ModifierAssouplissement_SetActif(AGenre, AActif);
}

void TAssouplissementsParService::ModifierAssouplissement_SetNbViolations(TBaseXiBrv* ABase,
                                                                         TypeGenreAssouplissement AGenre,
                                                                         uint8_t ANbViolations) {
    ServiceDe(ABase)->ModifierAssouplissement_SetNbViolations(AGenre, ANbViolations);
}

void InstallerAssouplissementsParService() {
    static TAssouplissementsParService relais;
    G_ServiceAssouplissements = &relais;
}
