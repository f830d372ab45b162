#include "server/parametres/ServicesParametres.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/BaseXi.h"
#include "data/xi/TransactionBase.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TServiceBrivel)
TLX_CLASS_IMPL(TServiceParametresConfiguration)
TLX_CLASS_IMPL(TServiceParametresTachesAuto)
TLX_CLASS_IMPL(TServiceParametresPrevisionnel)
TLX_CLASS_IMPL(TServiceParametresImpression)
TLX_CLASS_IMPL(TServiceParametresGEP)
TLX_CLASS_IMPL(TServiceParametresStatistiques)
TLX_CLASS_IMPL(TServiceGestionImportation)
TLX_CLASS_IMPL(TServiceParametresCalculateur)
TLX_CLASS_IMPL(TServiceParametresImportTlx)
TLX_CLASS_IMPL(TServiceParametresRessources)
TLX_CLASS_IMPL(TServiceParametresGrille)
TLX_CLASS_IMPL(TServiceParametresIdentite)
TLX_CLASS_IMPL(TServiceParametresContact)

// TServiceBrivel -------------------------------------------------------------------------------

TParametresBase* TServiceBrivel::ParametresDeClasse(TClass AClasse) const {
    if (TBaseXi* base = BaseXi())
        for (int32_t i = 0; i < base->NombreParametresBase(); ++i)
            if (TParametresBase* p = base->GetParametresBaseFromIndex(i); p && p->InheritsFrom(AClasse)) return p;
    throw Exception(Format(u"Paramètres \"%s\" absents de la base", AClasse->Name));
}

// TServiceParametresConfiguration ------------------------------------------------------------------

void TServiceParametresConfiguration::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresConfiguration::Declaration(), false, TypesDeClientParametres);
}

void TServiceParametresConfiguration::ModifierGestionParEleves(bool AGestionParEleves) {
    Parametres<TParametresConfiguration>()->SetGestionParEleves(AGestionParEleves);
}

void TServiceParametresConfiguration::ModifierAfficherSequences(bool AAfficherSequences) {
    Parametres<TParametresConfiguration>()->SetAfficherSequences(AAfficherSequences);
}

void TServiceParametresConfiguration::ModifierDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) {
    Parametres<TParametresConfiguration>()->SetDisciplineProfesseurAffichee(ADisciplineProfesseurAffichee);
}

void TServiceParametresConfiguration::ModifierCommentaireBase(const String& ACommentaireBase) {
    Parametres<TParametresConfiguration>()->SetCommentaireBase(ACommentaireBase);
}

void TServiceParametresConfiguration::ModifierFichierRacineHTML(const String& AFichierRacineHTML) {
    Parametres<TParametresConfiguration>()->SetFichierRacineHTML(AFichierRacineHTML);
}

void TServiceParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique() {
    Parametres<TParametresConfiguration>()->MettreAJourSemainesClotureesSiClotureAutomatique();
}

void TServiceParametresConfiguration::ModifierNomFichierDOS(bool ANomFichierDOS) {
    Parametres<TParametresConfiguration>()->SetNomFichierDOS(ANomFichierDOS);
}

void TServiceParametresConfiguration::ModifierCompresserFichierDeNotes(bool ACompresserFichierDeNotes) {
    Parametres<TParametresConfiguration>()->SetCompresserFichierDeNotes(ACompresserFichierDeNotes);
}

void TServiceParametresConfiguration::ModifierGestionFilieres(bool AGestionFilieres) {
    Parametres<TParametresConfiguration>()->SetGestionFilieres(AGestionFilieres);
}

void TServiceParametresConfiguration::ModifierTailleMaxDocJointEtablissement(int32_t ATailleMaxDocJointEtablissement) {
    Parametres<TParametresConfiguration>()->SetTailleMaxDocJointEtablissement(ATailleMaxDocJointEtablissement);
}

void TServiceParametresConfiguration::ModifierGestionEntrepriseActive(bool AGestionEntrepriseActive) {
    Parametres<TParametresConfiguration>()->SetGestionEntrepriseActive(AGestionEntrepriseActive);
}

void TServiceParametresConfiguration::ModifierGestionENTActive(bool AGestionENTActive) {
    Parametres<TParametresConfiguration>()->SetGestionENTActive(AGestionENTActive);
}

void TServiceParametresConfiguration::ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) {
    Parametres<TParametresConfiguration>()->SetGestionAppelsNonFaits(AGestionAppelsNonFaits);
}

void TServiceParametresConfiguration::ModifierActivationParGenreRepas(bool AActivation, TypeGenreRepasEleve AGenreRepasEleve) {
    Parametres<TParametresConfiguration>()->SetActivationGestionRepas(AGenreRepasEleve, AActivation);
}

void TServiceParametresConfiguration::ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) {
    Parametres<TParametresConfiguration>()->SetVerrouillerCDTVises(AVerrouillerCDTVises);
}

void TServiceParametresConfiguration::ModifierSemainesCalendaires(bool ASemainesCalendaires) {
    Parametres<TParametresConfiguration>()->SetSemainesCalendaires(ASemainesCalendaires);
}

void TServiceParametresConfiguration::ModifierGestionB2I(bool AGestionB2I) {
    Parametres<TParametresConfiguration>()->SetGestionB2I(AGestionB2I);
}

void TServiceParametresConfiguration::ModifierGestionECTS(bool AGestionECTS) {
    Parametres<TParametresConfiguration>()->SetGestionECTS(AGestionECTS);
}

void TServiceParametresConfiguration::ModifierMiseAJourBrevet(bool AMiseAJourBrevet) {
    Parametres<TParametresConfiguration>()->SetMiseAJourBrevet(AMiseAJourBrevet);
}

void TServiceParametresConfiguration::ModifierTailleMinMotDePasse(int32_t ATailleMini) {
    Parametres<TParametresConfiguration>()->SetTailleMinMotDePasse(ATailleMini);
}

void TServiceParametresConfiguration::ModifierClotureAutomatiqueSemaines(bool AClotureAutomatique) {
    auto* p = Parametres<TParametresConfiguration>();
    TypeParametresVerrouSemaines verrou = p->Valeurs().VerrouSemaines;
    verrou.FClotureAutomatique = AClotureAutomatique;
    p->SetVerrouSemaines(verrou);
    MAJSemainesClotureesSiClotureAutomatique();
}

void TServiceParametresConfiguration::ModifierDomaineVerrouillageSemaines(
    const TypeDomaineHebdomadaire& ADomaineVerrouillage) {
    auto* p = Parametres<TParametresConfiguration>();
    TypeParametresVerrouSemaines verrou = p->Valeurs().VerrouSemaines;
    verrou.FDomaineVerrouillage = TypeDomaine(ADomaineVerrouillage);
    p->SetVerrouSemaines(verrou);
}

void TServiceParametresConfiguration::ModifierDateFinSuspensionImport(const TDateTime& ADateFin) {
    auto* p = Parametres<TParametresConfiguration>();
    p->SetSuspensionImport(ADateFin, p->Valeurs().CreneauxSuspensionImport);
}

void TServiceParametresConfiguration::ModifierCreneauxSuspensionImport(uint32_t ANumeroCreneau, bool AActive,
                                                                       const TDateTime& AHeureDebut,
                                                                       const TDateTime& AHeureFin) {
    if (ANumeroCreneau < 1 || ANumeroCreneau > 2) return;
    auto* p = Parametres<TParametresConfiguration>();
    TypeCreneauxSuspensionImport creneaux = p->Valeurs().CreneauxSuspensionImport;
    creneaux[ANumeroCreneau - 1] = {AActive, AHeureDebut, AHeureFin};
    p->SetSuspensionImport(p->Valeurs().DateFinSuspensionImport, creneaux);
}

void TServiceParametresConfiguration::IncrementerNumeroCourrier() {
    auto* p = Parametres<TParametresConfiguration>();
    p->SetNumeroCourrier(p->Valeurs().NumeroCourrier + 1);
}

void TServiceParametresConfiguration::ModifierParametresServiceParDefaut(
    bool AAvecSousServices, bool AAvecMoyennesSousServices, bool AAvecMoyenneMatiere, bool AAppreciationParSousService,
    bool AProfResponsable, bool AAfficherProfServiceSansSousServices, bool AAfficherProfServiceMonoEnseignant,
    bool AToutProfSurLigneResponsable, bool AProfSousMatiere, bool AMatiereSousService, bool AMatiereProfSurMemeLigne) {
    TypeParametresServiceParDefaut p;
    p.AvecSousServices = AAvecSousServices;
    p.AvecMoyennesSousServices = AAvecMoyennesSousServices;
    p.AvecMoyenneMatiere = AAvecMoyenneMatiere;
    p.AppreciationParSousService = AAppreciationParSousService;
    p.ProfResponsable = AProfResponsable;
    p.AfficherProfServiceSansSousServices = AAfficherProfServiceSansSousServices;
    p.AfficherProfServiceMonoEnseignant = AAfficherProfServiceMonoEnseignant;
    p.ToutProfSurLigneResponsable = AToutProfSurLigneResponsable;
    p.ProfSousMatiere = AProfSousMatiere;
    p.MatiereSousService = AMatiereSousService;
    p.MatiereProfSurMemeLigne = AMatiereProfSurMemeLigne;
    Parametres<TParametresConfiguration>()->SetParametresServiceParDefaut(p);
}

void TServiceParametresConfiguration::ModifierActivationDeconnexionAutomatique(bool AActivationDeconnexionAutomatique) {
    auto* p = Parametres<TParametresConfiguration>();
    p->SetDeconnexionAutomatique(AActivationDeconnexionAutomatique, p->Valeurs().DelaiDeconnexionAutomatique);
}

void TServiceParametresConfiguration::ModifierDelaiDeconnexionAutomatique(uint32_t ADelaiDeconnexionAutomatique) {
    auto* p = Parametres<TParametresConfiguration>();
    p->SetDeconnexionAutomatique(p->Valeurs().ActivationDeconnexionAutomatique, ADelaiDeconnexionAutomatique);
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

// TServiceParametresCalculateur ------------------------------------------------------------------

void TServiceParametresCalculateur::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresCalculateur::Declaration(), false, TypesDeClientParametres);
}

void TServiceParametresCalculateur::ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) {
    Parametres<TParametresCalculateur>()->SetOptionCalcul(AGenre, AVal);
}

void TServiceParametresCalculateur::ModifierOptionMultiCalcul(int32_t ACritere, int32_t ADebut, int32_t AFin,
                                                              int32_t APas) {
    Parametres<TParametresCalculateur>()->SetOptionMultiCalcul(uint32_t(ACritere), ADebut, APas, AFin);
}

void TServiceParametresCalculateur::ModifierRegrouperAutourDemiPension(bool AValeur) {
    Parametres<TParametresCalculateur>()->SetRegrouperAutourDemiPension(AValeur);
}

void TServiceParametresCalculateur::ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur) {
    Parametres<TParametresCalculateur>()->SetOptionsCalculQuinzaines(AValeur);
}

void TServiceParametresCalculateur::ModifierInfosPoids(uint32_t ALimiteMax, uint32_t ALimiteMatin,
                                                       uint32_t ALimiteJournee, uint32_t ALimiteApMidi) {
    TypeInfosPoids infos;
    infos.LimiteMax = ALimiteMax;
    infos.LimiteMatin = ALimiteMatin;
    infos.LimiteJournee = ALimiteJournee;
    infos.LimiteApMidi = ALimiteApMidi;
    Parametres<TParametresCalculateur>()->SetInfosPoids(infos);
}

void TServiceParametresCalculateur::ModifierJourneesAIgnorer(const TypeJoursSemaine& AValeur) {
    Parametres<TParametresCalculateur>()->SetJourneesAIgnorer(AValeur);
}

void TServiceParametresCalculateur::ModifierRepartitionServicesDP(bool AValeur) {
    Parametres<TParametresCalculateur>()->SetRepartitionServicesDP(AValeur);
}

void TServiceParametresCalculateur::ModifierRegroupementRencontres(const TypeRegroupementRencontre& AValeur) {
    Parametres<TParametresCalculateur>()->SetRegroupementRencontres(AValeur);
}

void TServiceParametresCalculateur::ModifierMaxContraintesParRessource(uint32_t AValeur) {
    Parametres<TParametresCalculateur>()->SetMaxContraintesParRessource(AValeur);
}

void TServiceParametresCalculateur::ModifierIndispANePasAppliquer(const TypeDiagnostics& AValeur) {
    Parametres<TParametresCalculateur>()->SetIndispANePasAppliquer(AValeur);
}

void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Optim(bool AValeur) {
    Parametres<TParametresCalculateur>()->SetEtalerCoursSurSemaineOptim(AValeur);
}

void TServiceParametresCalculateur::ModifierAutoriserDepassementSeuils(bool AValeur) {
    Parametres<TParametresCalculateur>()->SetAutoriserDepassementSeuils(AValeur);
}

template <class F>
void TServiceParametresCalculateur::ModifierAssouplissement(TypeGenreAssouplissement AGenre, F AModifier) {
    auto* p = Parametres<TParametresCalculateur>();
    TypeAssouplissement a = p->Valeurs().Assouplissements[AGenre];
    AModifier(a);
    p->SetAssouplissement(AGenre, a);
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) {
    ModifierAssouplissement(AGenre, [&](TypeAssouplissement& a) {
        a.Actif = AActif;
        if (AActif && a.NbViolations == 0) a.NbViolations = 1;
    });
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre,
                                                                            uint8_t ANbViolations) {
    ModifierAssouplissement(AGenre, [&](TypeAssouplissement& a) {
        a.NbViolations = ANbViolations;
        if (ANbViolations == 0) a.Actif = false;
    });
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, int8_t AVal) {
    ModifierAssouplissement(AGenre, [&](TypeAssouplissement& a) { a.Seuil1 = AVal; });
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, int8_t AVal1,
                                                                      int8_t AVal2) {
    ModifierAssouplissement(AGenre, [&](TypeAssouplissement& a) {
        a.Seuil1 = AVal1;
        a.Seuil2 = AVal2;
    });
}

void TServiceParametresCalculateur::ModifierViolationsActives(bool AValeur) {
    Parametres<TParametresCalculateur>()->SetViolationsActives(AValeur);
}

void TServiceParametresCalculateur::ModifierPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe) {
    Parametres<TParametresCalculateur>()->SetPrioritesOptimisation(AGenre, AListe);
}

// TServiceParametresImportTlx --------------------------------------------------------------------

void TServiceParametresImportTlx::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresImportTlx::Declaration(), false, TypesDeClientParametres);
}

template <class F>
void TServiceParametresImportTlx::ModifierLecture(F AModifier) {
    auto* p = Parametres<TParametresTachesAuto>();
    TypeParametresLectureAutoTlx lecture = p->Valeurs().LectureAutoTlx;
    AModifier(lecture);
    p->SetLectureAutoTlx(lecture);
}

void TServiceParametresImportTlx::ModifierFrequenceDActivation(TypeFrequenceDActivation AFrequenceDActivation) {
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.FrequenceDActivation = AFrequenceDActivation; });
}

void TServiceParametresImportTlx::ModifierHeureImport(const TDateTime& AHeureImport) {
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.HeureImport = AHeureImport; });
}

void TServiceParametresImportTlx::ModifierIntervalleDImport(uint32_t AIntervalleDImport) {
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.IntervalleDImport = AIntervalleDImport; });
}

void TServiceParametresImportTlx::ModifierRepertoireDeLecture(const String& ARepertoireDeLecture) {
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.RepertoireDeLecture = ARepertoireDeLecture; });
}

void TServiceParametresImportTlx::ModifierDateGenerationTlx(const TDateTime& ADateGenerationTlx, uint32_t AIndice) {
    if (AIndice >= NombreDatesGenerationTlx) return;
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.DateGenerationTlx[AIndice] = ADateGenerationTlx; });
}

void TServiceParametresImportTlx::ModifierDateTimeProchainImportAutoTlx(const TDateTime& ADateTimeProchainImportAutoTlx) {
    ModifierLecture(
        [&](TypeParametresLectureAutoTlx& l) { l.DateTimeProchainImportAutoTlx = ADateTimeProchainImportAutoTlx; });
}

void TServiceParametresImportTlx::AjouterMessageDAlerteImportAutoTlx(
    TypeMessageAlerteImportAutoTlx AMessageAlerteImportAutoTlx) {
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.MessagesDAlerte.Include(AMessageAlerteImportAutoTlx); });
}

void TServiceParametresImportTlx::ViderMessagesDAlerteImportAutoTlx() {
    ModifierLecture([](TypeParametresLectureAutoTlx& l) { l.MessagesDAlerte = TypeEnsembleMessagesDAlerte(); });
}

void TServiceParametresImportTlx::ModifierImportAutomatiqueDe(TypeImportAutomatique AImportAutomatiqueDe) {
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.ImportAutomatiqueDe = AImportAutomatiqueDe; });
}

void TServiceParametresImportTlx::ModifierIgnorerGAEV(bool AIgnorerGAEV) {
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.IgnorerGAEV = AIgnorerGAEV; });
}

// TServiceParametresRessources -------------------------------------------------------------------

void TServiceParametresRessources::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresRessources::Declaration(), false, TypesDeClientParametres);
}

void TServiceParametresRessources::ModifierNommageParties(
    bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const String& APrefixeStd, const String& ANomPartieFille,
    const String& ANomPartieGarcon, const String& ANomPartie1Tiers, const String& ANomPartie2Tiers,
    const String& APartitionDedoublement, const String& APartitionUnTiersDeuxTiers,
    const String& APartitionGarconsFilles, const String& APartitionArbitraire, bool APrefixerPartiesDblAvecClasse,
    const String& ASuffixePartiesDbl) {
    auto* p = Parametres<TParametresRessources>();
    TypeNommagePartie n = p->Valeurs().NommagePartie;
    n.FPrefixerAvecClasse = APrefixerAvecClasse;
    n.FPrefixerAvecMatiere = APrefixerAvecMatiere;
    n.FPrefixeStd = APrefixeStd;
    n.FNomPartieFille = ANomPartieFille;
    n.FNomPartieGarcon = ANomPartieGarcon;
    n.FNomPartie1Tiers = ANomPartie1Tiers;
    n.FNomPartie2Tiers = ANomPartie2Tiers;
    n.FPartitionDedoublement = APartitionDedoublement;
    n.FPartitionUnTiersDeuxTiers = APartitionUnTiersDeuxTiers;
    n.FPartitionGarconsFilles = APartitionGarconsFilles;
    n.FPartitionArbitraire = APartitionArbitraire;
    n.FPrefixerPartiesDblAvecClasse = APrefixerPartiesDblAvecClasse;
    n.FSuffixePartiesDbl = ASuffixePartiesDbl;
    p->SetNommageParties(n);
}

void TServiceParametresRessources::ModifierNommageGroupes(const TDynTypePatternNommageGroupe& APatternNommageGroupe,
                                                          const String& ASuffixeNom) {
    TypeNommageGroupe n;
    if (!APatternNommageGroupe.empty()) n.PatternNom = APatternNommageGroupe.front();
    n.SuffixeNom = ASuffixeNom;
    Parametres<TParametresRessources>()->SetNommageGroupes(n);
}

void TServiceParametresRessources::ModifierQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut) {
    Parametres<TParametresRessources>()->SetQuotiteProfesseurParDefaut(TypeDuree(AValeurQuotiteProfesseurParDefaut));
}

// TServiceParametresGrille ---------------------------------------------------------------------

void TServiceParametresGrille::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresGrille::Declaration(), false, TypesDeClientParametres);
}

void TServiceParametresGrille::ModifierPlacesParSequence(uint32_t AValeur) {
    Parametres<TParametresGrille>()->SetPlacesParSequence(AValeur);
}

void TServiceParametresGrille::ModifierSequencesParJour(uint32_t AValeur) {
    Parametres<TParametresGrille>()->SetSequencesParJour(AValeur);
}

void TServiceParametresGrille::ModifierDureeSequence(double AValeur) {
    Parametres<TParametresGrille>()->SetDureeSequence(TypeDuree(AValeur));
}

void TServiceParametresGrille::ModifierJoursConcernesDemiPension(uint32_t AJour, bool AValeur) {
    Parametres<TParametresGrille>()->SetJoursConcernesDemiPension(AJour, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceRemplissage(uint32_t AService, const TypeRemplissage& AValeur) {
    Parametres<TParametresGrille>()->SetDemiPensionServiceRemplissageTout(AService, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceActif(uint32_t AService, bool AValeur) {
    Parametres<TParametresGrille>()->SetDemiPensionServiceActif(AService, AValeur);
}

void TServiceParametresGrille::MettreDemiPensionServicesInactifFrom(uint32_t AService) {
    Parametres<TParametresGrille>()->MettreDemiPensionServicesInactifFrom(AService);
}

void TServiceParametresGrille::ModifierDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) {
    Parametres<TParametresGrille>()->SetDemiPensionServiceEffectif(AService, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin) {
    Parametres<TParametresGrille>()->SetDemiPensionServiceDebutFin(AService, ADebut, AFin);
}

void TServiceParametresGrille::ModifierDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) {
    Parametres<TParametresGrille>()->SetDemiPensionDebutFin(ADebut, AFin);
}

void TServiceParametresGrille::ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) {
    Parametres<TParametresGrille>()->SetDemiPensionActivations(AActivation, AActivationRepartition);
}

void TServiceParametresGrille::ModifierJourneeContinue(bool AValeur) {
    Parametres<TParametresGrille>()->SetJourneeContinue(AValeur);
}

void TServiceParametresGrille::ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) {
    Parametres<TParametresGrille>()->SetInterClasseActive(AInterClasse, AValeur);
}

void TServiceParametresGrille::ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, uint8_t AValeur) {
    Parametres<TParametresGrille>()->SetInterClassePlace(AInterClasse, AValeur);
}

void TServiceParametresGrille::ModifierJoursLibres(TypeDemiJournee ADemiJour, uint32_t AJour, bool AVAleur) {
    Parametres<TParametresGrille>()->SetJoursLibres(ADemiJour, AJour, AVAleur);
}

void TServiceParametresGrille::ModifierAvecHeuresPleinesApresMidi(bool AValeur) {
    Parametres<TParametresGrille>()->SetAvecHeuresPleinesApresMidi(AValeur);
}

void TServiceParametresGrille::ModifierGrilleImposeeparTlx(bool AValeur) {
    Parametres<TParametresGrille>()->SetGrilleImposeeparTlx(AValeur);
}

void TServiceParametresGrille::ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) {
    Parametres<TParametresGrille>()->SetPlaceDemiJourneeAbsence(AValeur);
}

// TServiceParametresIdentite -------------------------------------------------------------------

void TServiceParametresIdentite::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresIdentite::Declaration(), false, TypesDeClientParametres);
}

namespace {

// The whole stream as a bitmap; an empty bitmap without a stream.
TBitmap BitmapServicesParametres(TFluxSerialisable* AFlux) {
    TBitmap bitmap;
    if (AFlux) {
        AFlux->SetPosition(0);
        bitmap.LoadFromStream(*AFlux);
    }
    return bitmap;
}

} // namespace

void TServiceParametresIdentite::ModifierBitmapSignature(TFluxSerialisable* AValue) {
    Parametres<TParametresIdentite>()->SetBitmapSignature(BitmapServicesParametres(AValue));
}

void TServiceParametresIdentite::ModifierBitmapSignatureAdj(TFluxSerialisable* AValue) {
    Parametres<TParametresIdentite>()->SetBitmapSignatureAdj(BitmapServicesParametres(AValue));
}

void TServiceParametresIdentite::ModifierBitmapCachet(TFluxSerialisable* AValue) {
    Parametres<TParametresIdentite>()->SetBitmapCachet(BitmapServicesParametres(AValue));
}

// TServiceParametresContact --------------------------------------------------------------------

void TServiceParametresContact::DeclarerProxies() {
    EnregistrerInterface(IServiceParametresContact::Declaration(), false, TypesDeClientParametres);
}

void TServiceParametresContact::ModifierIndicatifTelephonique(const String& AIndicatifTelephonique, bool) {
    auto* contact = Parametres<TParametresContact>();
    ComPtr<ITransactionBase> transaction;
    CreerTransaction(transaction);
    try {
        contact->SetIndicatifTelephonique(AIndicatifTelephonique);
    } catch (...) {
        transaction->Annuler();
        throw;
    }
    transaction->Valider();
}

// TServiceGestionImportation --------------------------------------------------------------------

void TServiceGestionImportation::DeclarerProxies() {
    EnregistrerInterface(IServiceGestionImportation::Declaration(), false, TypesDeClientParametres);
}

void TServiceGestionImportation::SupprimerLesArticlesOrphelins() {
    if (TBaseXi* base = BaseXi()) base->SupprimerArticlesOrphelins();
}

void CreerServicesParametres(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
    TServiceInvocable::Creer<TServiceParametresConfiguration>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresTachesAuto>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresPrevisionnel>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresImpression>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresGEP>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresStatistiques>(AListe, ABase);
    TServiceInvocable::Creer<TServiceGestionImportation>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresCalculateur>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresImportTlx>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresRessources>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresGrille>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresIdentite>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresContact>(AListe, ABase);
}
