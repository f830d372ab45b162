#include "server/parametres/ServicesParametres.h"

#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/BaseXi.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TServiceParametresBrivel)
TLX_CLASS_IMPL(TServiceParametresTachesAuto)
TLX_CLASS_IMPL(TServiceParametresPrevisionnel)
TLX_CLASS_IMPL(TServiceParametresImpression)
TLX_CLASS_IMPL(TServiceParametresGEP)
TLX_CLASS_IMPL(TServiceParametresStatistiques)
TLX_CLASS_IMPL(TServiceGestionImportation)

// TServiceParametresBrivel -------------------------------------------------------------------------------

TParametresBase* TServiceParametresBrivel::ParametresDeClasse(TClass AClasse) const {
    if (TBaseXi* base = BaseXi())
        for (int32_t i = 0; i < base->NombreParametresBase(); ++i)
            if (TParametresBase* p = base->GetParametresBaseFromIndex(i); p && p->InheritsFrom(AClasse)) return p;
    throw Exception(Format(u"Paramètres \"%s\" absents de la base", AClasse->Name));
}

// TServiceParametresTachesAuto -------------------------------------------------------------------

void TServiceParametresTachesAuto::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresTachesAuto::Declaration(), false, TypesDeClientParametres);
}

namespace {

template <class T>
T ExportServicesParametres(bool AActiver, const TypeModificationsExportAutoVA& ATypeModif, bool AExportOnSave,
                           bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe, double APeriodeExport) {
    T e;
    e.Activer = AActiver;
    e.TypeModif = ATypeModif;
    e.ExportOnSave = AExportOnSave;
    e.ExportPourTousEtabs = AExportPourTousEtabs;
    e.HeureExport = AHeureExport;
    e.HeureFixe = AHeureFixe;
    e.PeriodeExport = TypeDuree(APeriodeExport);
    return e;
}

} // namespace

void TServiceParametresTachesAuto::ModifierExportationVarenta(bool ASurParametresClientServeur, bool AActiver,
                                                              const TypeModificationsExportAutoVA& ATypeModif,
                                                              bool AExportOnSave, bool AExportPourTousEtabs,
                                                              uint32_t AHeureExport, bool AHeureFixe,
                                                              double APeriodeExport) {
    Parametres<TParametresTachesAuto>()->SetExportationVarenta(
        ASurParametresClientServeur,
        ExportServicesParametres<TypeExportAutoVarenta>(AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs,
                                                         AHeureExport, AHeureFixe, APeriodeExport));
}

void TServiceParametresTachesAuto::ModifierSauvegardeTlx(bool ASurParametresClientServeur, bool ASauvegardeActive,
                                                         int32_t AFrequenceSauvegarde,
                                                         const String& ARepertoireSauvegarde,
                                                         int32_t ACompteurDerniereSauvegarde,
                                                         const TDateTime& ADateDerniereSauvegarde) {
    Parametres<TParametresTachesAuto>()->SetSauvegardeTlx(
        ASurParametresClientServeur, {ASauvegardeActive, AFrequenceSauvegarde, ARepertoireSauvegarde,
                                      ACompteurDerniereSauvegarde, ADateDerniereSauvegarde});
}

void TServiceParametresTachesAuto::ModifierSauvegardeVarenta(bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                                             const String& ARepertoireSauvegarde,
                                                             int32_t ACompteurDerniereSauvegarde,
                                                             const TDateTime& ADateDerniereSauvegarde) {
    Parametres<TParametresTachesAuto>()->SetSauvegardeVarenta(
        {ASauvegardeActive, AFrequenceSauvegarde, ARepertoireSauvegarde, ACompteurDerniereSauvegarde,
         ADateDerniereSauvegarde});
}

void TServiceParametresTachesAuto::ModifierSauvegardeCompteur(bool ASurParametresClientServeur,
                                                              int32_t ACompteurDerniereSauvegarde) {
    Parametres<TParametresTachesAuto>()->SetCompteurSauvegardeTlx(ASurParametresClientServeur,
                                                                  ACompteurDerniereSauvegarde);
}

void TServiceParametresTachesAuto::ModifierArchivageTlx(bool ASurParametresClientServeur, bool AActivation,
                                                        const TypeOptionsArchivage& AOptionsArchivage,
                                                        uint32_t AHeureArchivage, const String& ARepertoire,
                                                        uint32_t ANombreMax) {
    Parametres<TParametresTachesAuto>()->SetArchivageTlx(
        ASurParametresClientServeur, {AActivation, AOptionsArchivage, AHeureArchivage, ARepertoire, ANombreMax});
}

void TServiceParametresTachesAuto::ModifierArchivageVarenta(bool AArchivageActif, const TDateTime& AHeureArchivage,
                                                            uint32_t ANombreArchives,
                                                            const String& ARepertoireArchivage,
                                                            const TDateTime& ADateProchainArchivage, bool AAvecPhoto,
                                                            bool AAvecLettreType, bool AAvecDocJoint) {
    Parametres<TParametresTachesAuto>()->SetArchivageVarenta({AArchivageActif, AHeureArchivage, ANombreArchives,
                                                              ARepertoireArchivage, ADateProchainArchivage, AAvecPhoto,
                                                              AAvecLettreType, AAvecDocJoint});
}

void TServiceParametresTachesAuto::ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                                               const TypeModificationsExportAutoVA& ATypeModif,
                                                               bool AExportOnSave, bool AExportPourTousEtabs,
                                                               uint32_t AHeureExport, bool AHeureFixe,
                                                               double APeriodeExport,
                                                               TypeSocleEntPartenaire ASocleEntPartenaire) {
    auto e = ExportServicesParametres<TypeExportAutoSocleEnt>(AActiver, ATypeModif, AExportOnSave,
                                                              AExportPourTousEtabs, AHeureExport, AHeureFixe,
                                                              APeriodeExport);
    e.SocleEntPartenaire = ASocleEntPartenaire;
    Parametres<TParametresTachesAuto>()->SetExportationSocleEnt(ASurParametresClientServeur, e);
}

void TServiceParametresTachesAuto::ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) {
    String message;
    TypeInfoExportCasIdProduit::Verifier(AInfo, NumeroEtablissementBase(), message);
    if (!message.empty()) throw Exception(message);
    Parametres<TParametresTachesAuto>()->SetInfoExportCasIdProduit(AInfo);
}

void TServiceParametresTachesAuto::ModifierParametresExportAutoICAL(TypeExportAutoICal AType,
                                                                    const TypeParametresExportAutoICal& AInfo) {
    Parametres<TParametresTachesAuto>()->SetParametresExportAutoICal(AType, AInfo);
}

// TServiceParametresPrevisionnel -----------------------------------------------------------------

void TServiceParametresPrevisionnel::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresPrevisionnel::Declaration(), false, TypesDeClientParametres);
}

void TServiceParametresPrevisionnel::ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) {
    auto* p = Parametres<TParametresPrevisionnel>();
    TypePreferencesPrev preferences = p->Valeurs().Preferences;
    preferences.CalculParClassePrev = ACalculParClassePrev;
    p->SetPreferences(preferences);
}

void TServiceParametresPrevisionnel::ModifierColsMasqueesDesPreferences(const TypeOptionsColService& AColsMasquees) {
    auto* p = Parametres<TParametresPrevisionnel>();
    TypePreferencesPrev preferences = p->Valeurs().Preferences;
    preferences.ColsMasquees = AColsMasquees;
    p->SetPreferences(preferences);
}

void TServiceParametresPrevisionnel::ModifierAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) {
    Parametres<TParametresPrevisionnel>()->SetAffecterServicesSansDiscipline(AAffecterServicesSansDiscipline);
}

void TServiceParametresPrevisionnel::ModifierTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) {
    Parametres<TParametresPrevisionnel>()->SetTenirCompteIndisposRepartition(ATenirCompteIndisposRepartition);
}

void TServiceParametresPrevisionnel::ModifierTotalDGH(double AValeurTotalDGH) {
    Parametres<TParametresPrevisionnel>()->SetTotalDGH(TypeDuree(AValeurTotalDGH));
}

void TServiceParametresPrevisionnel::ModifierTotalHS(double AValeurTotalHS) {
    Parametres<TParametresPrevisionnel>()->SetTotalHS(TypeDuree(AValeurTotalHS));
}

void TServiceParametresPrevisionnel::ModifierNombreElevesParClasseParDefaut(uint32_t ANombreElevesParClasseParDefaut) {
    Parametres<TParametresPrevisionnel>()->SetNombreElevesParClasseParDefaut(ANombreElevesParClasseParDefaut);
}

void TServiceParametresPrevisionnel::ModifierNombreElevesParGroupeParDefaut(uint32_t ANombreElevesParGroupeParDefaut) {
    Parametres<TParametresPrevisionnel>()->SetNombreElevesParGroupeParDefaut(ANombreElevesParGroupeParDefaut);
}

// TServiceParametresImpression -------------------------------------------------------------------

void TServiceParametresImpression::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresImpression::Declaration(), false, TypesDeClientParametres);
}

void TServiceParametresImpression::ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) {
    Parametres<TParametresImpression>()->SetImprimerMoyenneGenerale(AImprimerMoyenneGenerale);
}

void TServiceParametresImpression::ModifierImpressionAlarmeSurNombrePages(bool AAlarme) {
    Parametres<TParametresImpression>()->SetImpressionAlarmeSurNombrePages(AAlarme);
}

void TServiceParametresImpression::ModifierImpressionSeuilAlarmeSurNombrePages(uint32_t ASeuilAlarme) {
    Parametres<TParametresImpression>()->SetImpressionSeuilAlarmeSurNombrePages(ASeuilAlarme);
}

void TServiceParametresImpression::ModifierParamImpServicesReleve(
    bool AImprimerAnnotation, const TypeOptionsImpressionServiceReleve& AOptionsService,
    const TypeOptionsImpressionServiceReleve& AOptionsSousService) {
    Parametres<TParametresImpression>()->SetParamImpServicesReleve(AImprimerAnnotation, AOptionsService,
                                                                   AOptionsSousService);
}

void TServiceParametresImpression::ModifierParamImpBulletin(bool AImprimerAnnotation,
                                                            const TypeOptionsImpressionServiceBulletin& AOptionsService,
                                                            const TypeOptionsImpressionServiceBulletin& AOptionsSousService) {
    Parametres<TParametresImpression>()->SetParamImpBulletin(AImprimerAnnotation, AOptionsService, AOptionsSousService);
}

// TServiceParametresGEP --------------------------------------------------------------------------

void TServiceParametresGEP::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresGEP::Declaration(), false, TypesDeClientParametres);
}

void TServiceParametresGEP::ModifierConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) {
    Parametres<TParametresGEP>()->SetConformiteMEFSDepuisGEP(AConformiteMEFSDepuisGEP);
}

void TServiceParametresGEP::ModifierNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer) {
    Parametres<TParametresGEP>()->SetNumeroServiceGEPAGenerer(ANumeroServiceGEPAGenerer);
}

void TServiceParametresGEP::ModifierBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) {
    Parametres<TParametresGEP>()->SetBaseCreeeAPartirDePROECO(ABaseCreeeAPartirDePROECO);
}

// TServiceParametresStatistiques -----------------------------------------------------------------

void TServiceParametresStatistiques::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresStatistiques::Declaration(), false, TypesDeClientParametres);
}

void TServiceParametresStatistiques::ModifierCompterTrousAutourDPProf(bool AValeur) {
    Parametres<TParametresStatistiques>()->SetCompterTrousAutourDPProf(AValeur);
}

void TServiceParametresStatistiques::ModifierCompterTrousAutourDPClasse(bool AValeur) {
    Parametres<TParametresStatistiques>()->SetCompterTrousAutourDPClasse(AValeur);
}

// TServiceGestionImportation --------------------------------------------------------------------

void TServiceGestionImportation::DeclarerProxies() {
    EnregistrerInterface(IServiceGestionImportation::Declaration(), false, TypesDeClientParametres);
}

void TServiceGestionImportation::SupprimerLesArticlesOrphelins() {
    if (TBaseXi* base = BaseXi()) base->SupprimerArticlesOrphelins();
}

void CreerServicesParametres(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
    TServiceInvocable::Creer<TServiceParametresTachesAuto>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresPrevisionnel>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresImpression>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresGEP>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresStatistiques>(AListe, ABase);
    TServiceInvocable::Creer<TServiceGestionImportation>(AListe, ABase);
}
