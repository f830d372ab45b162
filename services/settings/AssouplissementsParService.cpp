#include "services/settings/AssouplissementsParService.h"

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

void TAssouplissementsParService::ModifierAssouplissement_SetSeuil1(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre,
                                                                    int8_t AVal) {
    ServiceDe(ABase)->ModifierAssouplissement_SetSeuil1(AGenre, AVal);
}

void TAssouplissementsParService::ModifierAssouplissement_SetSeuils(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre,
                                                                    int8_t AVal1, int8_t AVal2) {
    ServiceDe(ABase)->ModifierAssouplissement_SetSeuils(AGenre, AVal1, AVal2);
}

void InstallerAssouplissementsParService() {
    static TAssouplissementsParService relais;
    G_ServiceAssouplissements = &relais;
}
