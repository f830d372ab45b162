#pragma once
// The services through which clients change the settings of a school base, one interface per
// settings group. GUIDs and the order of the operations are wire protocol: an invocation
// carries the operation's position (3 for the first).

#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/Type_TachesAuto.h"
#include "foundation/objects/DeclarationService.h"

struct IListeServicesInvocables;

TLX_RECORD(TypeInfoExportCasIdProduit, RechercheParIdProduit, Destinataire, CodeRapprochement, UrlExport,
           ExportAutoActif)
TLX_RECORD(TypeParametresExportAutoICal, Activer, ExportOnSave, HeureFixe, HeureExport, PeriodeExport)

TLX_SERVICE(IServiceParametresTachesAuto, "{CF57C7A5-8740-4E9E-AA43-DA9570208265}",
    (void, ModifierExportationVarenta, (Const, bool, ASurParametresClientServeur), (Entree, bool, AActiver),
        (Entree, TypeModificationsExportAutoVA, ATypeModif), (Entree, bool, AExportOnSave),
        (Entree, bool, AExportPourTousEtabs), (Entree, uint32_t, AHeureExport), (Entree, bool, AHeureFixe),
        (Entree, double, APeriodeExport)),
    (void, ModifierSauvegardeTlx, (Const, bool, ASurParametresClientServeur), (Entree, bool, ASauvegardeActive),
        (Entree, int32_t, AFrequenceSauvegarde), (Const, String, ARepertoireSauvegarde),
        (Entree, int32_t, ACompteurDerniereSauvegarde), (Entree, TDateTime, ADateDerniereSauvegarde)),
    (void, ModifierSauvegardeVarenta, (Entree, bool, ASauvegardeActive), (Entree, int32_t, AFrequenceSauvegarde),
        (Const, String, ARepertoireSauvegarde), (Entree, int32_t, ACompteurDerniereSauvegarde),
        (Entree, TDateTime, ADateDerniereSauvegarde)),
    (void, ModifierSauvegardeCompteur, (Const, bool, ASurParametresClientServeur),
        (Entree, int32_t, ACompteurDerniereSauvegarde)),
    (void, ModifierArchivageTlx, (Const, bool, ASurParametresClientServeur), (Entree, bool, AActivation),
        (Entree, TypeOptionsArchivage, AOptionsArchivage), (Entree, uint32_t, AHeureArchivage),
        (Const, String, ARepertoire), (Entree, uint32_t, ANombreMax)),
    (void, ModifierArchivageVarenta, (Entree, bool, AArchivageActif), (Entree, TDateTime, AHeureArchivage),
        (Entree, uint32_t, ANombreArchives), (Const, String, ARepertoireArchivage),
        (Entree, TDateTime, ADateProchainArchivage), (Entree, bool, AAvecPhoto), (Entree, bool, AAvecLettreType),
        (Entree, bool, AAvecDocJoint)),
    (void, ModifierExportationSocleEnt, (Const, bool, ASurParametresClientServeur), (Entree, bool, AActiver),
        (Entree, TypeModificationsExportAutoVA, ATypeModif), (Entree, bool, AExportOnSave),
        (Entree, bool, AExportPourTousEtabs), (Entree, uint32_t, AHeureExport), (Entree, bool, AHeureFixe),
        (Entree, double, APeriodeExport), (Entree, TypeSocleEntPartenaire, ASocleEntPartenaire)),
    (void, ModifierInfoExportCasIdProduit, (Const, TypeInfoExportCasIdProduit, AInfo)),
    (void, ModifierParametresExportAutoICAL, (Const, TypeExportAutoICal, AType),
        (Const, TypeParametresExportAutoICal, AInfo)))

TLX_SERVICE(IServiceParametresPrevisionnel, "{0A05031C-6129-436D-A8FF-C2120B5E3B20}",
    (void, ModifierCalculParClassePrevDesPreferences, (Entree, bool, ACalculParClassePrev)),
    (void, ModifierColsMasqueesDesPreferences, (Entree, TypeOptionsColService, AColsMasquees)),
    (void, ModifierAffecterServicesSansDiscipline, (Entree, bool, AAffecterServicesSansDiscipline)),
    (void, ModifierTenirCompteIndisposRepartition, (Entree, bool, ATenirCompteIndisposRepartition)),
    (void, ModifierTotalDGH, (Entree, double, AValeurTotalDGH)),
    (void, ModifierTotalHS, (Entree, double, AValeurTotalHS)),
    (void, ModifierNombreElevesParClasseParDefaut, (Entree, uint32_t, ANombreElevesParClasseParDefaut)),
    (void, ModifierNombreElevesParGroupeParDefaut, (Entree, uint32_t, ANombreElevesParGroupeParDefaut)))

TLX_SERVICE(IServiceParametresImpression, "{727B437A-A58C-48AF-BBF2-71E47DC552C1}",
    (void, ModifierImprimerMoyenneGenerale, (Entree, bool, AImprimerMoyenneGenerale)),
    (void, ModifierImpressionAlarmeSurNombrePages, (Entree, bool, AAlarme)),
    (void, ModifierImpressionSeuilAlarmeSurNombrePages, (Entree, uint32_t, ASeuilAlarme)),
    (void, ModifierParamImpServicesReleve, (Entree, bool, AImprimerAnnotation),
        (Entree, TypeOptionsImpressionServiceReleve, AOptionsService),
        (Entree, TypeOptionsImpressionServiceReleve, AOptionsSousService)),
    (void, ModifierParamImpBulletin, (Entree, bool, AImprimerAnnotation),
        (Entree, TypeOptionsImpressionServiceBulletin, AOptionsService),
        (Entree, TypeOptionsImpressionServiceBulletin, AOptionsSousService)))

TLX_SERVICE(IServiceParametresGEP, "{38D736AF-920F-481D-974F-31558AC36F75}",
    (void, ModifierConformiteMEFSDepuisGEP, (Entree, bool, AConformiteMEFSDepuisGEP)),
    (void, ModifierNumeroServiceGEPAGenerer, (Entree, uint32_t, ANumeroServiceGEPAGenerer)),
    (void, ModifierBaseCreeeAPartirDePROECO, (Entree, bool, ABaseCreeeAPartirDePROECO)))

TLX_SERVICE(IServiceParametresStatistiques, "{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}",
    (void, ModifierCompterTrousAutourDPProf, (Entree, bool, AValeur)),
    (void, ModifierCompterTrousAutourDPClasse, (Entree, bool, AValeur)))

TLX_SERVICE(IServiceGestionImportation, "{F764C7A0-82EE-4289-987B-AED3574039E4}",
    (void, VerouillerLeVerificateur),
    (void, DeverouillerLeVerificateur),
    (void, SupprimerLesArticlesOrphelins))

// The service of the list; nil without a list or when it has none.
ComPtr<IServiceParametresTachesAuto> GetServiceParametresTachesAuto(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresPrevisionnel> GetServiceParametresPrevisionnel(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresImpression> GetServiceParametresImpression(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresGEP> GetServiceParametresGEP(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresStatistiques> GetServiceParametresStatistiques(IListeServicesInvocables* AListe);
ComPtr<IServiceGestionImportation> GetServiceGestionImportation(IListeServicesInvocables* AListe);
