#pragma once
// The services through which clients change the settings of a school base, one interface per
// settings group. GUIDs and the order of the operations are wire protocol: an invocation
// carries the operation's position (3 for the first).

#include "data/settings/FluxSerialisable.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/TypesGrille.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/Type_Diagnostic.h"
#include "data/settings/Type_ParametresLectureAutoTlx.h"
#include "data/settings/TypesCalculateur.h"
#include "data/settings/Type_TachesAuto.h"
#include "foundation/objects/DeclarationService.h"

// Fixed arrays of the settings travel as the static arrays they are.
static_assert(sizeof(TypeListePrioOptim) == sizeof(TypeChoixOptim[3]));
template <>
struct TTypeInfoOf<TypeListePrioOptim> {
    static constexpr TTypeInfo Info = TTypeInfoOf<TypeChoixOptim[3]>::Info;
};
static_assert(sizeof(TypePatternNommageGroupe) == sizeof(TEnumOptionsNomGroupe[4]));
template <>
struct TTypeInfoOf<TypePatternNommageGroupe> {
    static constexpr TTypeInfo Info = TTypeInfoOf<TEnumOptionsNomGroupe[4]>::Info;
};

using TypeRemplissageJours = TypeRemplissage::value_type;
static_assert(sizeof(TypeRemplissageJours) == sizeof(uint32_t[7]));
template <>
struct TTypeInfoOf<TypeRemplissageJours> {
    static constexpr TTypeInfo Info = TTypeInfoOf<uint32_t[7]>::Info;
};
static_assert(sizeof(TypeRemplissage) == sizeof(TypeRemplissageJours[52]));
template <>
struct TTypeInfoOf<TypeRemplissage> {
    static constexpr TTypeInfo Info = TTypeInfoOf<TypeRemplissageJours[52]>::Info;
};

TLX_RECORD(TypeInfoExportCasIdProduit, RechercheParIdProduit, Destinataire, CodeRapprochement, UrlExport,
           ExportAutoActif)
TLX_RECORD(TypeParametresExportAutoICal, Activer, ExportOnSave, HeureFixe, HeureExport, PeriodeExport)

struct IListeServicesInvocables;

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

TLX_SERVICE(IServiceParametresPropriete, "{2C254B93-EB67-457B-B010-343F4A0621FB}",
    (void, ModifierDateDerniereModification, (Entree, TDateTime, ADate)),
    (void, ModifierDateDerniereMAJSMS, (Entree, TDateTime, ADate)),
    (void, ModifierDateCNIL, (Entree, TDateTime, ADate)),
    (void, ModifierDateReceptCNIL, (Entree, TDateTime, ADate)))

TLX_SERVICE(IServiceParametresStatistiques, "{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}",
    (void, ModifierCompterTrousAutourDPProf, (Entree, bool, AValeur)),
    (void, ModifierCompterTrousAutourDPClasse, (Entree, bool, AValeur)))

TLX_SERVICE(IServiceParametresCalculateur, "{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}",
    (void, ModifierOptionCalcul, (Entree, TypeGenreOption, AGenre), (Entree, int32_t, AVal)),
    (void, ModifierOptionMultiCalcul, (Entree, int32_t, ACritere), (Entree, int32_t, ADebut), (Entree, int32_t, AFin),
        (Entree, int32_t, APas)),
    (void, ModifierRegrouperAutourDemiPension, (Entree, bool, AValeur)),
    (void, ModifierOptionsCalculQuinzaines, (Entree, TypeOptionsCalculQuinzaines, AValeur)),
    (void, ModifierInfosPoids, (Entree, uint32_t, ALimiteMax), (Entree, uint32_t, ALimiteMatin),
        (Entree, uint32_t, ALimiteJournee), (Entree, uint32_t, ALimiteApMidi)),
    (void, ModifierJourneesAIgnorer, (Entree, TypeJoursSemaine, AValeur)),
    (void, ModifierRepartitionServicesDP, (Entree, bool, AValeur)),
    (void, ModifierRegroupementRencontres, (Entree, TypeRegroupementRencontre, AValeur)),
    (void, ModifierMaxContraintesParRessource, (Entree, uint32_t, AValeur)),
    (void, ModifierIndispANePasAppliquer, (Const, TypeDiagnostics, AValeur)),
    (void, ModifierEtalerCoursSurSemaine_Optim, (Entree, bool, AValeur)),
    (void, ModifierAutoriserDepassementSeuils, (Entree, bool, AValeur)),
    (void, ModifierAssouplissement_SetActif, (Entree, TypeGenreAssouplissement, AGenre), (Entree, bool, AActif)),
    (void, ModifierAssouplissement_SetNbViolations, (Entree, TypeGenreAssouplissement, AGenre),
        (Entree, uint8_t, ANbViolations)),
    (void, ModifierAssouplissement_SetSeuil1, (Entree, TypeGenreAssouplissement, AGenre), (Entree, int8_t, AVal)),
    (void, ModifierAssouplissement_SetSeuils, (Entree, TypeGenreAssouplissement, AGenre), (Entree, int8_t, AVal1),
        (Entree, int8_t, AVal2)),
    (void, ModifierViolationsActives, (Entree, bool, AValeur)),
    (void, ModifierPrioritesOptimisation, (Entree, TypeTypeOptim, AGenre), (Const, TypeListePrioOptim, AListe)),
    (void, ModifierEtalerCoursSurSemaine_Auto, (Entree, bool, APourProfs), (Entree, bool, APourClasses)))

TLX_SERVICE(IServiceParametresImportTlx, "{C0953CBE-118A-446D-A6FF-6DCFC737D853}",
    (void, ModifierFrequenceDActivation, (Entree, TypeFrequenceDActivation, AFrequenceDActivation)),
    (void, ModifierHeureImport, (Entree, TDateTime, AHeureImport)),
    (void, ModifierIntervalleDImport, (Entree, uint32_t, AIntervalleDImport)),
    (void, ModifierRepertoireDeLecture, (Const, String, ARepertoireDeLecture)),
    (void, ModifierDateGenerationTlx, (Entree, TDateTime, ADateGenerationTlx), (Entree, uint32_t, AIndice)),
    (void, ModifierDateTimeProchainImportAutoTlx, (Entree, TDateTime, ADateTimeProchainImportAutoTlx)),
    (void, AjouterMessageDAlerteImportAutoTlx, (Entree, TypeMessageAlerteImportAutoTlx, AMessageAlerteImportAutoTlx)),
    (void, ViderMessagesDAlerteImportAutoTlx),
    (void, ModifierImportAutomatiqueDe, (Entree, TypeImportAutomatique, AImportAutomatiqueDe)),
    (void, ModifierIgnorerGAEV, (Entree, bool, AIgnorerGAEV)))

TLX_SERVICE(IServiceParametresRessources, "{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}",
    (void, ModifierNommageParties, (Entree, bool, APrefixerAvecClasse), (Entree, bool, APrefixerAvecMatiere),
        (Const, String, APrefixeStd), (Const, String, ANomPartieFille), (Const, String, ANomPartieGarcon),
        (Const, String, ANomPartie1Tiers), (Const, String, ANomPartie2Tiers), (Const, String, APartitionDedoublement),
        (Const, String, APartitionUnTiersDeuxTiers), (Const, String, APartitionGarconsFilles),
        (Const, String, APartitionArbitraire), (Entree, bool, APrefixerPartiesDblAvecClasse),
        (Const, String, ASuffixePartiesDbl)),
    (void, ModifierNommageGroupes, (Const, TDynTypePatternNommageGroupe, APatternNommageGroupe),
        (Const, String, ASuffixeNom)),
    (void, ModifierQuotiteProfesseurParDefaut, (Entree, double, AValeurQuotiteProfesseurParDefaut)))

TLX_SERVICE(IServiceParametresGrille, "{ED765BCC-8A3D-48A7-AC51-601735673F8E}",
    (void, ModifierJourOuvre, (Entree, uint32_t, AIndiceJour), (Entree, bool, AEstOuvre)),
    (void, ModifierPlacesParSequence, (Entree, uint32_t, AValeur)),
    (void, ModifierSequencesParJour, (Entree, uint32_t, AValeur)),
    (void, ModifierDureeSequence, (Entree, double, AValeur)),
    (void, ModifierPremierJourSemaine, (Entree, uint32_t, AValeur), (Entree, bool, AAvecMiseAjourBase)),
    (void, ModifierJoursConcernesDemiPension, (Entree, uint32_t, AJour), (Entree, bool, AValeur)),
    (void, ModifierDemiPensionServiceRemplissage, (Entree, uint32_t, AService), (Const, TypeRemplissage, AValeur)),
    (void, ModifierDemiPensionServiceActif, (Entree, uint32_t, AService), (Entree, bool, AValeur)),
    (void, MettreDemiPensionServicesInactifFrom, (Entree, uint32_t, AService)),
    (void, ModifierDemiPensionServiceEffectif, (Entree, uint32_t, AService), (Entree, uint32_t, AValeur)),
    (void, ModifierDemiPensionServiceDebutFin, (Entree, uint32_t, AService), (Entree, uint32_t, ADebut),
        (Entree, uint32_t, AFin)),
    (void, ModifierDemiPensionDebutFin, (Entree, uint32_t, ADebut), (Entree, uint32_t, AFin)),
    (void, ModifierDemiPensionActivations, (Entree, bool, AActivation), (Entree, bool, AActivationRepartition)),
    (void, ModifierJourneeContinue, (Entree, bool, AValeur)),
    (void, ModifierInterClasseActive, (Entree, TypeInterClasseDemiJournee, AInterClasse), (Entree, bool, AValeur)),
    (void, ModifierInterClassePlace, (Entree, TypeInterClasseDemiJournee, AInterClasse), (Entree, uint8_t, AValeur)),
    (void, ModifierJoursLibres, (Entree, TypeDemiJournee, ADemiJour), (Entree, uint32_t, AJour), (Entree, bool, AVAleur)),
    (void, ModifierAvecHeuresPleinesApresMidi, (Entree, bool, AValeur)),
    (void, ModifierGrilleImposeeparTLX, (Entree, bool, AValeur)),
    (void, ModifierPlaceDemiJourneeAbsence, (Entree, uint32_t, AValeur)))

TLX_SERVICE(IServiceParametresIdentite, "{429CF447-69F2-4723-B47A-11E232D59507}",
    (void, ModifierBitmapSignature, (Const, TFluxSerialisable*, AValue)),
    (void, ModifierBitmapSignatureAdj, (Const, TFluxSerialisable*, AValue)),
    (void, ModifierBitmapCachet, (Const, TFluxSerialisable*, AValue)))

TLX_SERVICE(IServiceParametresContact, "{530FA07D-A477-4DE2-82CE-FE09F1DA631B}",
    (void, ModifierIndicatifTelephonique, (Const, String, AIndicatifTelephonique), (Entree, bool, AMiseAjourDonnees)))

TLX_SERVICE(IServiceGestionImportation, "{F764C7A0-82EE-4289-987B-AED3574039E4}",
    (void, VerouillerLeVerificateur),
    (void, DeverouillerLeVerificateur),
    (void, SupprimerLesArticlesOrphelins))

// The service of the list; nil without a list or when it has none.
ComPtr<IServiceParametresTachesAuto> GetServiceParametresTachesAuto(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresPrevisionnel> GetServiceParametresPrevisionnel(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresImpression> GetServiceParametresImpression(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresPropriete> GetServiceParametresPropriete(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresStatistiques> GetServiceParametresStatistiques(IListeServicesInvocables* AListe);
ComPtr<IServiceGestionImportation> GetServiceGestionImportation(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresImportTlx> GetServiceParametresImportTlx(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresRessources> GetServiceParametresRessources(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresIdentite> GetServiceParametresIdentite(IListeServicesInvocables* AListe);
// The typed getters of the base's service declarations (declarations/ServiceBrv.h): never nil;
// "Service non recensé %s" (the GUID braced) when the list serves nothing under the GUID.
ComPtr<IServiceParametresGEP> GetServiceParametresGEP(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresCalculateur> GetServiceParametresCalculateur(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresGrille> GetServiceParametresGrille(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresContact> GetServiceParametresContact(IListeServicesInvocables* AListe);
