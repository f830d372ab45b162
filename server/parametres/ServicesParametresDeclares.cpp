#include "server/parametres/ServicesParametresDeclares.h"

#include "data/xi/BaseXi.h"
#include "declarations/ServiceBrv.h"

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

// What only reads may be consulted; the rest needs the right to modify. Where the base's data
// go outside (the automatic exports, their targets, the calendars) and where the server writes
// or reads files (the folders of the backups, the archives and the automatic import) only an
// administrator decides.
TLX_SERVICE_NIVEAUX(IServiceParametresTachesAuto, NAC_Modification, (ModifierExportationVarenta, NAC_Administration),
                    (ModifierSauvegardeTlx, NAC_Administration), (ModifierSauvegardeVarenta, NAC_Administration),
                    (ModifierArchivageTlx, NAC_Administration), (ModifierArchivageVarenta, NAC_Administration),
                    (ModifierExportationSocleEnt, NAC_Administration),
                    (ModifierInfoExportCasIdProduit, NAC_Administration),
                    (ModifierParametresExportAutoICAL, NAC_Administration))
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresPrevisionnel, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresImpression, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresGEP, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresPropriete, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresStatistiques, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceGestionImportation, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresCalculateur, NAC_Modification)
TLX_SERVICE_NIVEAUX(IServiceParametresImportTlx, NAC_Modification, (ModifierRepertoireDeLecture, NAC_Administration))
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresRessources, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresGrille, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresIdentite, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresContact, NAC_Modification)

ComPtr<IServiceParametresTachesAuto> GetServiceParametresTachesAuto(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceParametresTachesAuto>(AListe);
}
ComPtr<IServiceParametresPrevisionnel> GetServiceParametresPrevisionnel(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceParametresPrevisionnel>(AListe);
}
ComPtr<IServiceParametresImpression> GetServiceParametresImpression(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceParametresImpression>(AListe);
}
ComPtr<IServiceParametresGEP> GetServiceParametresGEP(IListeServicesInvocables* AListe) {
    ComPtr<IServiceParametresGEP> service;
    GetServiceDeListe(AListe, service);
    return service;
}
ComPtr<IServiceParametresPropriete> GetServiceParametresPropriete(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceParametresPropriete>(AListe);
}

ComPtr<IServiceParametresStatistiques> GetServiceParametresStatistiques(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceParametresStatistiques>(AListe);
}
ComPtr<IServiceGestionImportation> GetServiceGestionImportation(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceGestionImportation>(AListe);
}
ComPtr<IServiceParametresCalculateur> GetServiceParametresCalculateur(IListeServicesInvocables* AListe) {
    ComPtr<IServiceParametresCalculateur> service;
    GetServiceDeListe(AListe, service);
    return service;
}
ComPtr<IServiceParametresImportTlx> GetServiceParametresImportTlx(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceParametresImportTlx>(AListe);
}
ComPtr<IServiceParametresRessources> GetServiceParametresRessources(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceParametresRessources>(AListe);
}
ComPtr<IServiceParametresGrille> GetServiceParametresGrille(IListeServicesInvocables* AListe) {
    ComPtr<IServiceParametresGrille> service;
    GetServiceDeListe(AListe, service);
    return service;
}
ComPtr<IServiceParametresIdentite> GetServiceParametresIdentite(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceParametresIdentite>(AListe);
}
ComPtr<IServiceParametresContact> GetServiceParametresContact(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceParametresContact>(AListe);
}
