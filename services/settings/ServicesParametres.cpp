#include "services/settings/ServicesParametres.h"

#include "declarations/assessment/ServicesConseils.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "services/settings/AssouplissementsParService.h"
#include "services/settings/GestionViolationsParService.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/settings/DossiersTaches.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "server/taches/CopieBase.h"
#include "users/AccesBaseUtilisateurs.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Propriete.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/ParametresDeLaBase.h"
#include "foundation/rtl/Format.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/marks/TableBrv_Bulletin.h"

#include <cmath>

TLX_CLASS_IMPL(TServiceParametresConfiguration)
TLX_CLASS_IMPL(TServiceParametresTachesAuto)
TLX_CLASS_IMPL(TServiceParametresPrevisionnel)
TLX_CLASS_IMPL(TServiceParametresImpression)
TLX_CLASS_IMPL(TServiceParametresGEP)
TLX_CLASS_IMPL(TServiceParametresPropriete)
TLX_CLASS_IMPL(TServiceParametresStatistiques)
TLX_CLASS_IMPL(TServiceGestionImportation)
TLX_CLASS_IMPL(TServiceParametresCalculateur)
TLX_CLASS_IMPL(TServiceParametresImportTlx)
TLX_CLASS_IMPL(TServiceParametresRessources)
TLX_CLASS_IMPL(TServiceParametresGrille)
TLX_CLASS_IMPL(TServiceParametresIdentite)
TLX_CLASS_IMPL(TServiceParametresContact)
TLX_CLASS_IMPL(TServiceParametresLibelle)

// TServiceParametresConfiguration ------------------------------------------------------------------

void TServiceParametresConfiguration::DeclarerProxies() {
    EnregistrerService(IServiceParametresConfiguration::Declaration(), TypesDeClientParametres);
}

void TServiceParametresConfiguration::ModifierGestionParEleves(bool AGestionParEleves) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetGestionParEleves(AGestionParEleves);
}

void TServiceParametresConfiguration::ModifierAfficherSequences(bool AAfficherSequences) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetAfficherSequences(AAfficherSequences);
}

void TServiceParametresConfiguration::ModifierDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetDisciplineProfesseurAffichee(ADisciplineProfesseurAffichee);
}

void TServiceParametresConfiguration::ModifierCommentaireBase(const String& ACommentaireBase) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetCommentaireBase(ACommentaireBase);
}

void TServiceParametresConfiguration::ModifierFichierRacineHTML(const String& AFichierRacineHTML) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetFichierRacineHTML(AFichierRacineHTML);
}

void TServiceParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique() {
    ParametresDeLaBase(Base()->ParametresConfiguration())->MettreAJourSemainesClotureesSiClotureAutomatique();
}

void TServiceParametresConfiguration::ModifierNomFichierDOS(bool ANomFichierDOS) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetNomFichierDOS(ANomFichierDOS);
}

void TServiceParametresConfiguration::ModifierCompresserFichierDeNotes(bool ACompresserFichierDeNotes) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetCompresserFichierDeNotes(ACompresserFichierDeNotes);
}

void TServiceParametresConfiguration::ModifierGestionFilieres(bool AGestionFilieres) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetGestionFilieres(AGestionFilieres);
}

void TServiceParametresConfiguration::ModifierTailleMaxDocJointEtablissement(int32_t ATailleMaxDocJointEtablissement) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetTailleMaxDocJointEtablissement(ATailleMaxDocJointEtablissement);
}

void TServiceParametresConfiguration::ModifierGestionEntrepriseActive(bool AGestionEntrepriseActive) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetGestionEntrepriseActive(AGestionEntrepriseActive);
}

void TServiceParametresConfiguration::ModifierGestionENTActive(bool AGestionENTActive) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetGestionENTActive(AGestionENTActive);
}

void TServiceParametresConfiguration::ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetGestionAppelsNonFaits(AGestionAppelsNonFaits);
}

// A value beyond its enumeration, or a slot or position the setting does not hold, is refused
// before anything changes: the setters would drop it or the base file's reading would, so that
// the call would pass for done, or the live server keep what a restarted one forgets.
void TServiceParametresConfiguration::ModifierActivationParGenreRepas(bool AActivation, TypeGenreRepasEleve AGenreRepasEleve) {
    VerifierEnumeration(AGenreRepasEleve, RepasSoir);
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetActivationGestionRepas(AGenreRepasEleve, AActivation);
}

void TServiceParametresConfiguration::ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetVerrouillerCDTVises(AVerrouillerCDTVises);
}

void TServiceParametresConfiguration::ModifierSemainesCalendaires(bool ASemainesCalendaires) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetSemainesCalendaires(ASemainesCalendaires);
}

void TServiceParametresConfiguration::ModifierGestionB2I(bool AGestionB2I) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetGestionB2I(AGestionB2I);
}

void TServiceParametresConfiguration::ModifierGestionECTS(bool AGestionECTS) {
    // Without ECTS, no report-card layout shows them any more: the setting and the layouts in
    // one commit.
    EnTransaction([&] {
        ParametresDeLaBase(Base()->ParametresConfiguration())->SetGestionECTS(AGestionECTS);
        if (AGestionECTS) return;
        TXiBulletin* bulletins = Base()->XiBulletin();
        std::vector<uint32_t> avecECTS;
        for (uint32_t n : bulletins->TousLesNumeros())
            if (bulletins->GetArticleExistant(n)->Contenu().AfficherECTS) avecECTS.push_back(n);
        if (avecECTS.empty()) return;
        ComPtr<IServiceBulletin> service;
        GetServiceBulletin(GetListeProxiesServices(), service);
        for (uint32_t n : avecECTS) {
            TypeBulletin b = bulletins->GetArticleExistant(n)->Contenu();
            b.AfficherECTS = false;
            service->Modifier(n, b);
        }
    });
}

void TServiceParametresConfiguration::ModifierMiseAJourBrevet(bool AMiseAJourBrevet) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetMiseAJourBrevet(AMiseAJourBrevet);
}

void TServiceParametresConfiguration::ModifierTailleMinMotDePasse(int32_t ATailleMini) {
    ParametresDeLaBase(Base()->ParametresConfiguration())->SetTailleMinMotDePasse(ATailleMini);
}

void TServiceParametresConfiguration::ModifierClotureAutomatiqueSemaines(bool AClotureAutomatique) {
    auto* p = ParametresDeLaBase(Base()->ParametresConfiguration());
    TypeParametresVerrouSemaines verrou = p->Valeurs().VerrouSemaines;
    verrou.FClotureAutomatique = AClotureAutomatique;
    p->SetVerrouSemaines(verrou);
    MAJSemainesClotureesSiClotureAutomatique();
}

void TServiceParametresConfiguration::ModifierDomaineVerrouillageSemaines(
    const TypeDomaineHebdomadaire& ADomaineVerrouillage) {
    auto* p = ParametresDeLaBase(Base()->ParametresConfiguration());
    TypeParametresVerrouSemaines verrou = p->Valeurs().VerrouSemaines;
    verrou.FDomaineVerrouillage = TypeDomaine(ADomaineVerrouillage);
    p->SetVerrouSemaines(verrou);
}

void TServiceParametresConfiguration::ModifierDateFinSuspensionImport(const TDateTime& ADateFin) {
    auto* p = ParametresDeLaBase(Base()->ParametresConfiguration());
    p->SetSuspensionImport(ADateFin, p->Valeurs().CreneauxSuspensionImport);
}

void TServiceParametresConfiguration::ModifierCreneauxSuspensionImport(uint32_t ANumeroCreneau, bool AActive,
                                                                       const TDateTime& AHeureDebut,
                                                                       const TDateTime& AHeureFin) {
    auto* p = ParametresDeLaBase(Base()->ParametresConfiguration());
    TypeCreneauxSuspensionImport creneaux = p->Valeurs().CreneauxSuspensionImport;
    if (ANumeroCreneau < 1 || ANumeroCreneau > creneaux.size()) LeverValeurHorsLimites(ANumeroCreneau);
    creneaux[ANumeroCreneau - 1] = {AActive, AHeureDebut, AHeureFin};
    p->SetSuspensionImport(p->Valeurs().DateFinSuspensionImport, creneaux);
}

void TServiceParametresConfiguration::IncrementerNumeroCourrier() {
    auto* p = ParametresDeLaBase(Base()->ParametresConfiguration());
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
    // The settings and the services not customised that take them, in one commit.
    EnTransaction([&] {
        ParametresDeLaBase(Base()->ParametresConfiguration())->SetParametresServiceParDefaut(p);
        if (Base()->XiService()->NombreArticles() == 0) return;
        ComPtr<IServiceService> services;
        GetServiceDeListe(GetListeProxiesServices(), services);
        services->ModifierParametrageParDefautDesNonPersonnalises();
    });
}

void TServiceParametresConfiguration::ModifierActivationDeconnexionAutomatique(bool AActivationDeconnexionAutomatique) {
    auto* p = ParametresDeLaBase(Base()->ParametresConfiguration());
    p->SetDeconnexionAutomatique(AActivationDeconnexionAutomatique, p->Valeurs().DelaiDeconnexionAutomatique);
}

void TServiceParametresConfiguration::ModifierDelaiDeconnexionAutomatique(uint32_t ADelaiDeconnexionAutomatique) {
    auto* p = ParametresDeLaBase(Base()->ParametresConfiguration());
    p->SetDeconnexionAutomatique(p->Valeurs().ActivationDeconnexionAutomatique, ADelaiDeconnexionAutomatique);
}

// TServiceParametresTachesAuto -------------------------------------------------------------------

void TServiceParametresTachesAuto::DeclarerProxies() {
    EnregistrerService(IServiceParametresTachesAuto::Declaration(), TypesDeClientParametres);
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

// A folder a client names for the copies or the imports of the base: one the server allows, or
// the one already set (the server's own calls carry it along with what they change). A call that
// comes from no connection is the server's machine's (its own window): the folder chosen there
// is allowed from now on.
void VerifierDossierTache(const String& ADossier, const String& AActuel, TBaseXi* ABase) {
    const TNetBase* net = ABase ? GetNetBase(ABase->NumeroBase()) : nullptr;
    if (ADossier == AActuel || TDossiersTaches::Autorise(ADossier, net ? net->NomFichier() : String())) return;
    ComPtr<IGestionUtilisateurConnecte> contexte = ExtensionDe<IGestionUtilisateurConnecte>();
    if (!contexte || contexte->GetIdentConnexion() == 0) return TDossiersTaches::AutoriserLocalement(ADossier);
    throw Exception(Format(SDossierTacheRefuse, ADossier));
}

// A folder of the server's backups or archives: one it allows, and, when it is a new one that
// exists already, one it will write its copies into (no other account may write there).
void VerifierDossierCopiesServeur(const String& ADossier, const String& AActuel, TBaseXi* ABase) {
    VerifierDossierTache(ADossier, AActuel, ABase);
    if (ADossier == AActuel) return;
    if (const String refus = RefusDossierCopies(ADossier); !refus.empty()) throw Exception(refus);
}

} // namespace

void TServiceParametresTachesAuto::ModifierExportationVarenta(bool ASurParametresClientServeur, bool AActiver,
                                                              const TypeModificationsExportAutoVA& ATypeModif,
                                                              bool AExportOnSave, bool AExportPourTousEtabs,
                                                              uint32_t AHeureExport, bool AHeureFixe,
                                                              double APeriodeExport) {
    ParametresDeLaBase(Base()->ParametresTachesAuto())->SetExportationVarenta(
        ASurParametresClientServeur,
        ExportServicesParametres<TypeExportAutoVarenta>(AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs,
                                                         AHeureExport, AHeureFixe, APeriodeExport));
}

void TServiceParametresTachesAuto::ModifierSauvegardeTlx(bool ASurParametresClientServeur, bool ASauvegardeActive,
                                                         int32_t AFrequenceSauvegarde,
                                                         const String& ARepertoireSauvegarde,
                                                         int32_t ACompteurDerniereSauvegarde,
                                                         const TDateTime& ADateDerniereSauvegarde) {
    auto* p = ParametresDeLaBase(Base()->ParametresTachesAuto());
    VerifierDossierCopiesServeur(ARepertoireSauvegarde,
                                 p->Valeurs().SauvegardeTlx[ASurParametresClientServeur ? 1 : 0].RepertoireSauvegarde,
                                 Base());
    p->SetSauvegardeTlx(
        ASurParametresClientServeur, {ASauvegardeActive, AFrequenceSauvegarde, ARepertoireSauvegarde,
                                      ACompteurDerniereSauvegarde, ADateDerniereSauvegarde});
}

void TServiceParametresTachesAuto::ModifierSauvegardeVarenta(bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                                             const String& ARepertoireSauvegarde,
                                                             int32_t ACompteurDerniereSauvegarde,
                                                             const TDateTime& ADateDerniereSauvegarde) {
    auto* p = ParametresDeLaBase(Base()->ParametresTachesAuto());
    VerifierDossierTache(ARepertoireSauvegarde, p->Valeurs().SauvegardeVarenta.RepertoireSauvegarde, Base());
    p->SetSauvegardeVarenta(
        {ASauvegardeActive, AFrequenceSauvegarde, ARepertoireSauvegarde, ACompteurDerniereSauvegarde,
         ADateDerniereSauvegarde});
}

void TServiceParametresTachesAuto::ModifierSauvegardeCompteur(bool ASurParametresClientServeur,
                                                              int32_t ACompteurDerniereSauvegarde) {
    ParametresDeLaBase(Base()->ParametresTachesAuto())->SetCompteurSauvegardeTlx(ASurParametresClientServeur,
                                                                  ACompteurDerniereSauvegarde);
}

void TServiceParametresTachesAuto::ModifierArchivageTlx(bool ASurParametresClientServeur, bool AActivation,
                                                        const TypeOptionsArchivage& AOptionsArchivage,
                                                        uint32_t AHeureArchivage, const String& ARepertoire,
                                                        uint32_t ANombreMax) {
    auto* p = ParametresDeLaBase(Base()->ParametresTachesAuto());
    VerifierDossierCopiesServeur(ARepertoire, p->Valeurs().ArchivageTlx[ASurParametresClientServeur ? 1 : 0].Repertoire,
                                 Base());
    p->SetArchivageTlx(
        ASurParametresClientServeur, {AActivation, AOptionsArchivage, AHeureArchivage, ARepertoire, ANombreMax});
}

void TServiceParametresTachesAuto::ModifierArchivageVarenta(bool AArchivageActif, const TDateTime& AHeureArchivage,
                                                            uint32_t ANombreArchives,
                                                            const String& ARepertoireArchivage,
                                                            const TDateTime& ADateProchainArchivage, bool AAvecPhoto,
                                                            bool AAvecLettreType, bool AAvecDocJoint) {
    auto* p = ParametresDeLaBase(Base()->ParametresTachesAuto());
    VerifierDossierTache(ARepertoireArchivage, p->Valeurs().ArchivageVarenta.RepertoireArchivage, Base());
    p->SetArchivageVarenta({AArchivageActif, AHeureArchivage, ANombreArchives,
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
    VerifierEnumeration(ASocleEntPartenaire, TSEP_ENT02);
    e.SocleEntPartenaire = ASocleEntPartenaire;
    ParametresDeLaBase(Base()->ParametresTachesAuto())->SetExportationSocleEnt(ASurParametresClientServeur, e);
}

String TServiceParametresTachesAuto::NumeroEtablissementBase() const {
    TXiEtablissementBase* etablissements = Base() ? Base()->XiEtablissementBase() : nullptr;
    return etablissements ? etablissements->NumeroRNEPrincipal() : String();
}

void TServiceParametresTachesAuto::ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) {
    // A recipient beyond its enumeration is one the base file's reading drops.
    VerifierEnumeration(AInfo.Destinataire, DEIP_Kosmos);
    String message;
    TypeInfoExportCasIdProduit::Verifier(AInfo, NumeroEtablissementBase(), message);
    if (!message.empty()) throw Exception(message);
    ParametresDeLaBase(Base()->ParametresTachesAuto())->SetInfoExportCasIdProduit(AInfo);
}

void TServiceParametresTachesAuto::ModifierParametresExportAutoICAL(TypeExportAutoICal AType,
                                                                    const TypeParametresExportAutoICal& AInfo) {
    // Calendars of the first kinds only are exported automatically.
    if (size_t(AType) >= NombreExportsAutoICal) LeverValeurHorsLimites(int64_t(AType));
    ParametresDeLaBase(Base()->ParametresTachesAuto())->SetParametresExportAutoICal(AType, AInfo);
}

// TServiceParametresPrevisionnel -----------------------------------------------------------------

void TServiceParametresPrevisionnel::DeclarerProxies() {
    EnregistrerService(IServiceParametresPrevisionnel::Declaration(), TypesDeClientParametres);
}

void TServiceParametresPrevisionnel::ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) {
    auto* p = ParametresDeLaBase(Base()->ParametresPrevisionnel());
    TypePreferencesPrev preferences = p->Valeurs().Preferences;
    preferences.CalculParClassePrev = ACalculParClassePrev;
    p->SetPreferences(preferences);
}

void TServiceParametresPrevisionnel::ModifierColsMasqueesDesPreferences(const TypeOptionsColService& AColsMasquees) {
    auto* p = ParametresDeLaBase(Base()->ParametresPrevisionnel());
    TypePreferencesPrev preferences = p->Valeurs().Preferences;
    preferences.ColsMasquees = AColsMasquees;
    p->SetPreferences(preferences);
}

void TServiceParametresPrevisionnel::ModifierAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) {
    ParametresDeLaBase(Base()->ParametresPrevisionnel())->SetAffecterServicesSansDiscipline(AAffecterServicesSansDiscipline);
}

void TServiceParametresPrevisionnel::ModifierTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) {
    ParametresDeLaBase(Base()->ParametresPrevisionnel())->SetTenirCompteIndisposRepartition(ATenirCompteIndisposRepartition);
}

void TServiceParametresPrevisionnel::ModifierTotalDGH(double AValeurTotalDGH) {
    ParametresDeLaBase(Base()->ParametresPrevisionnel())->SetTotalDGH(TypeDuree(AValeurTotalDGH));
}

void TServiceParametresPrevisionnel::ModifierTotalHS(double AValeurTotalHS) {
    ParametresDeLaBase(Base()->ParametresPrevisionnel())->SetTotalHS(TypeDuree(AValeurTotalHS));
}

void TServiceParametresPrevisionnel::ModifierNombreElevesParClasseParDefaut(uint32_t ANombreElevesParClasseParDefaut) {
    ParametresDeLaBase(Base()->ParametresPrevisionnel())->SetNombreElevesParClasseParDefaut(ANombreElevesParClasseParDefaut);
}

void TServiceParametresPrevisionnel::ModifierNombreElevesParGroupeParDefaut(uint32_t ANombreElevesParGroupeParDefaut) {
    ParametresDeLaBase(Base()->ParametresPrevisionnel())->SetNombreElevesParGroupeParDefaut(ANombreElevesParGroupeParDefaut);
}

// TServiceParametresImpression -------------------------------------------------------------------

void TServiceParametresImpression::DeclarerProxies() {
    EnregistrerService(IServiceParametresImpression::Declaration(), TypesDeClientParametres);
}

void TServiceParametresImpression::ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) {
    ParametresDeLaBase(Base()->ParametresImpression())->SetImprimerMoyenneGenerale(AImprimerMoyenneGenerale);
}

void TServiceParametresImpression::ModifierImpressionAlarmeSurNombrePages(bool AAlarme) {
    ParametresDeLaBase(Base()->ParametresImpression())->SetImpressionAlarmeSurNombrePages(AAlarme);
}

void TServiceParametresImpression::ModifierImpressionSeuilAlarmeSurNombrePages(uint32_t ASeuilAlarme) {
    ParametresDeLaBase(Base()->ParametresImpression())->SetImpressionSeuilAlarmeSurNombrePages(ASeuilAlarme);
}

void TServiceParametresImpression::ModifierParamImpServicesReleve(
    bool AImprimerAnnotation, const TypeOptionsImpressionServiceReleve& AOptionsService,
    const TypeOptionsImpressionServiceReleve& AOptionsSousService) {
    ParametresDeLaBase(Base()->ParametresImpression())->SetParamImpServicesReleve(AImprimerAnnotation, AOptionsService,
                                                                   AOptionsSousService);
}

void TServiceParametresImpression::ModifierParamImpBulletin(bool AImprimerAnnotation,
                                                            const TypeOptionsImpressionServiceBulletin& AOptionsService,
                                                            const TypeOptionsImpressionServiceBulletin& AOptionsSousService) {
    ParametresDeLaBase(Base()->ParametresImpression())->SetParamImpBulletin(AImprimerAnnotation, AOptionsService, AOptionsSousService);
}

// TServiceParametresGEP --------------------------------------------------------------------------

void TServiceParametresGEP::DeclarerProxies() {
    EnregistrerService(IServiceParametresGEP::Declaration(), TypesDeClientParametres);
}

void TServiceParametresGEP::ModifierConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) {
    ParametresDeLaBase(Base()->ParametresGEP())->SetConformiteMEFSDepuisGEP(AConformiteMEFSDepuisGEP);
}

void TServiceParametresGEP::ModifierNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer) {
    ParametresDeLaBase(Base()->ParametresGEP())->SetNumeroServiceGEPAGenerer(ANumeroServiceGEPAGenerer);
}

void TServiceParametresGEP::ModifierBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) {
    ParametresDeLaBase(Base()->ParametresGEP())->SetBaseCreeeAPartirDePROECO(ABaseCreeeAPartirDePROECO);
}

// TServiceParametresPropriete --------------------------------------------------------------------

void TServiceParametresPropriete::DeclarerProxies() {
    EnregistrerService(IServiceParametresPropriete::Declaration(), TypesDeClientParametres);
}

void TServiceParametresPropriete::ModifierDateDerniereModification(const TDateTime& ADate) {
    ParametresDeLaBase(Base()->ParametresPropriete())->ModifierDateDerniereModification(ADate);
}

void TServiceParametresPropriete::ModifierDateDerniereMAJSMS(const TDateTime& ADate) {
    ParametresDeLaBase(Base()->ParametresPropriete())->ModifierDateDerniereMAJSMS(ADate);
}

void TServiceParametresPropriete::ModifierDateCNIL(const TDateTime& ADate) {
    ParametresDeLaBase(Base()->ParametresPropriete())->ModifierDateCNIL(ADate);
}

void TServiceParametresPropriete::ModifierDateReceptCNIL(const TDateTime& ADate) {
    ParametresDeLaBase(Base()->ParametresPropriete())->ModifierDateReceptCNIL(ADate);
}

// TServiceParametresStatistiques -----------------------------------------------------------------

void TServiceParametresStatistiques::DeclarerProxies() {
    EnregistrerService(IServiceParametresStatistiques::Declaration(), TypesDeClientParametres);
}

void TServiceParametresStatistiques::ModifierCompterTrousAutourDPProf(bool AValeur) {
    ParametresDeLaBase(Base()->ParametresStatistiques())->SetCompterTrousAutourDPProf(AValeur);
}

void TServiceParametresStatistiques::ModifierCompterTrousAutourDPClasse(bool AValeur) {
    ParametresDeLaBase(Base()->ParametresStatistiques())->SetCompterTrousAutourDPClasse(AValeur);
}

// TServiceParametresCalculateur ------------------------------------------------------------------

void TServiceParametresCalculateur::DeclarerProxies() {
    EnregistrerService(IServiceParametresCalculateur::Declaration(), TypesDeClientParametres);
}

// The calculation settings hold one element per kind of option, relaxation and optimisation: a
// kind a peer sent beyond its enumeration would be an element past their end, read and written
// over the settings beside them. Refused before anything is read.
void TServiceParametresCalculateur::ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) {
    VerifierEnumeration(AGenre, TrouQuinzaine);
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetOptionCalcul(AGenre, AVal);
}

void TServiceParametresCalculateur::ModifierOptionMultiCalcul(int32_t ACritere, int32_t ADebut, int32_t AFin,
                                                              int32_t APas) {
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetOptionMultiCalcul(uint32_t(ACritere), ADebut, APas, AFin);
}

void TServiceParametresCalculateur::ModifierRegrouperAutourDemiPension(bool AValeur) {
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetRegrouperAutourDemiPension(AValeur);
}

void TServiceParametresCalculateur::ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur) {
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetOptionsCalculQuinzaines(AValeur);
}

void TServiceParametresCalculateur::ModifierInfosPoids(uint32_t ALimiteMax, uint32_t ALimiteMatin,
                                                       uint32_t ALimiteJournee, uint32_t ALimiteApMidi) {
    TypeInfosPoids infos;
    infos.LimiteMax = ALimiteMax;
    infos.LimiteMatin = ALimiteMatin;
    infos.LimiteJournee = ALimiteJournee;
    infos.LimiteApMidi = ALimiteApMidi;
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetInfosPoids(infos);
}

void TServiceParametresCalculateur::ModifierJourneesAIgnorer(const TypeJoursSemaine& AValeur) {
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetJourneesAIgnorer(AValeur);
}

void TServiceParametresCalculateur::ModifierRepartitionServicesDP(bool AValeur) {
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetRepartitionServicesDP(AValeur);
}

void TServiceParametresCalculateur::ModifierRegroupementRencontres(const TypeRegroupementRencontre& AValeur) {
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetRegroupementRencontres(AValeur);
}

void TServiceParametresCalculateur::ModifierMaxContraintesParRessource(uint32_t AValeur) {
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetMaxContraintesParRessource(AValeur);
}

void TServiceParametresCalculateur::ModifierIndispANePasAppliquer(const TypeDiagnostics& AValeur) {
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetIndispANePasAppliquer(AValeur);
}

void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Optim(bool AValeur) {
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetEtalerCoursSurSemaineOptim(AValeur);
}

void TServiceParametresCalculateur::ModifierAutoriserDepassementSeuils(bool AValeur) {
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetAutoriserDepassementSeuils(AValeur);
}

template <class F>
void TServiceParametresCalculateur::ModifierAssouplissement(TypeGenreAssouplissement AGenre, F AModifier) {
    VerifierEnumeration(AGenre, aspJoursEcourtesGarantisClasse);
    auto* p = ParametresDeLaBase(Base()->ParametresCalculateur());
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
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetViolationsActives(AValeur);
}

void TServiceParametresCalculateur::ModifierPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe) {
    VerifierEnumeration(AGenre, ttoClasses);
    // A priority no member names would reach the engine as a choice it does not know.
    for (const TypeChoixOptim choix : AListe) VerifierEnumeration(choix, tcoAucun);
    ParametresDeLaBase(Base()->ParametresCalculateur())->SetPrioritesOptimisation(AGenre, AListe);
}

// TServiceParametresImportTlx --------------------------------------------------------------------

void TServiceParametresImportTlx::DeclarerProxies() {
    EnregistrerService(IServiceParametresImportTlx::Declaration(), TypesDeClientParametres);
}

template <class F>
void TServiceParametresImportTlx::ModifierLecture(F AModifier) {
    auto* p = ParametresDeLaBase(Base()->ParametresTachesAuto());
    TypeParametresLectureAutoTlx lecture = p->Valeurs().LectureAutoTlx;
    AModifier(lecture);
    p->SetLectureAutoTlx(lecture);
}

void TServiceParametresImportTlx::ModifierFrequenceDActivation(TypeFrequenceDActivation AFrequenceDActivation) {
    VerifierEnumeration(AFrequenceDActivation, FA_Permanente);
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.FrequenceDActivation = AFrequenceDActivation; });
}

void TServiceParametresImportTlx::ModifierHeureImport(const TDateTime& AHeureImport) {
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.HeureImport = AHeureImport; });
}

void TServiceParametresImportTlx::ModifierIntervalleDImport(uint32_t AIntervalleDImport) {
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.IntervalleDImport = AIntervalleDImport; });
}

void TServiceParametresImportTlx::ModifierRepertoireDeLecture(const String& ARepertoireDeLecture) {
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) {
        VerifierDossierTache(ARepertoireDeLecture, l.RepertoireDeLecture, Base());
        l.RepertoireDeLecture = ARepertoireDeLecture;
    });
}

void TServiceParametresImportTlx::ModifierDateGenerationTlx(const TDateTime& ADateGenerationTlx, uint32_t AIndice) {
    if (AIndice >= NombreDatesGenerationTlx) LeverValeurHorsLimites(AIndice);
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.DateGenerationTlx[AIndice] = ADateGenerationTlx; });
}

void TServiceParametresImportTlx::ModifierDateTimeProchainImportAutoTlx(const TDateTime& ADateTimeProchainImportAutoTlx) {
    ModifierLecture(
        [&](TypeParametresLectureAutoTlx& l) { l.DateTimeProchainImportAutoTlx = ADateTimeProchainImportAutoTlx; });
}

void TServiceParametresImportTlx::AjouterMessageDAlerteImportAutoTlx(
    TypeMessageAlerteImportAutoTlx AMessageAlerteImportAutoTlx) {
    // The set holds no such message: it would be answered as added while nothing changes.
    VerifierEnumeration(AMessageAlerteImportAutoTlx, MessageIA_PremierJourSemaine);
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.MessagesDAlerte.Include(AMessageAlerteImportAutoTlx); });
}

void TServiceParametresImportTlx::ViderMessagesDAlerteImportAutoTlx() {
    ModifierLecture([](TypeParametresLectureAutoTlx& l) { l.MessagesDAlerte = TypeEnsembleMessagesDAlerte(); });
}

void TServiceParametresImportTlx::ModifierImportAutomatiqueDe(TypeImportAutomatique AImportAutomatiqueDe) {
    VerifierEnumeration(AImportAutomatiqueDe, TI_STV);
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.ImportAutomatiqueDe = AImportAutomatiqueDe; });
}

void TServiceParametresImportTlx::ModifierIgnorerGAEV(bool AIgnorerGAEV) {
    ModifierLecture([&](TypeParametresLectureAutoTlx& l) { l.IgnorerGAEV = AIgnorerGAEV; });
}

// TServiceParametresRessources -------------------------------------------------------------------

void TServiceParametresRessources::DeclarerProxies() {
    EnregistrerService(IServiceParametresRessources::Declaration(), TypesDeClientParametres);
}

void TServiceParametresRessources::ModifierNommageParties(
    bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const String& APrefixeStd, const String& ANomPartieFille,
    const String& ANomPartieGarcon, const String& ANomPartie1Tiers, const String& ANomPartie2Tiers,
    const String& APartitionDedoublement, const String& APartitionUnTiersDeuxTiers,
    const String& APartitionGarconsFilles, const String& APartitionArbitraire, bool APrefixerPartiesDblAvecClasse,
    const String& ASuffixePartiesDbl) {
    auto* p = ParametresDeLaBase(Base()->ParametresRessources());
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
    ParametresDeLaBase(Base()->ParametresRessources())->SetNommageGroupes(n);
}

void TServiceParametresRessources::ModifierQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut) {
    ParametresDeLaBase(Base()->ParametresRessources())->SetQuotiteProfesseurParDefaut(TypeDuree(AValeurQuotiteProfesseurParDefaut));
}

// TServiceParametresGrille ---------------------------------------------------------------------

void TServiceParametresGrille::DeclarerProxies() {
    EnregistrerService(IServiceParametresGrille::Declaration(), TypesDeClientParametres);
}

// A lunch service (0 to 3), a break between classes (1 or 2), a half-day or a working-day rank
// (0 to 6) the grid does not hold is refused before anything changes: the setters leave such a
// cell alone, so that the call would pass for done while nothing changed.
namespace {

void VerifierServiceDemiPension(uint32_t AService) {
    if (AService >= std::tuple_size_v<TypeTabServiceDP>) TServiceBrivel::LeverValeurHorsLimites(AService);
}

void VerifierInterClasse(TypeInterClasseDemiJournee AInterClasse) {
    if (AInterClasse < 1 || AInterClasse > 2) TServiceBrivel::LeverValeurHorsLimites(AInterClasse);
}

void VerifierJourGrille(uint32_t AJour) {
    if (AJour >= 7) TServiceBrivel::LeverValeurHorsLimites(AJour);
}

} // namespace

void TServiceParametresGrille::ModifierPremierJourSemaine(uint32_t, bool AAvecMiseAjourBase) {
    // A base without year settings has no year to realign.
    const TParametresAnnee* annee = Base()->ParametresAnnee();
    if (!AAvecMiseAjourBase || !annee) return;
    const TParametresGrille* grille = ParametresDeLaBase(Base()->ParametresGrille());
    const TDateTime debut = grille->DebutDeSemaine(annee->PremiereDate());
    if (debut == annee->DateDebutPremiereSemaine()) return;
    const bool affecterDerniere = !(debut + 364 > grille->FinDeSemaine(annee->DerniereDate()));
    ComPtr<IServiceParametresAnnee> service;
    GetServiceParametresAnnee(GetListeProxiesServices(), service);
    service->AffecterPremiereDate(annee->PremiereDate(), affecterDerniere, false, false, true, false);
}

void TServiceParametresGrille::ModifierPlacesParSequence(uint32_t AValeur) {
    ParametresDeLaBase(Base()->ParametresGrille())->SetPlacesParSequence(AValeur);
}

void TServiceParametresGrille::ModifierSequencesParJour(uint32_t AValeur) {
    ParametresDeLaBase(Base()->ParametresGrille())->SetSequencesParJour(AValeur);
}

// A sequence lasts some time: a length that is no positive finite number is refused before
// anything changes (not a number would be stored first and then fail the grid's sizes).
void TServiceParametresGrille::ModifierDureeSequence(double AValeur) {
    if (!std::isfinite(AValeur) || AValeur <= 0)
        throw EArgumentInvalide(Format(u"Valeur hors limites : %s", FloatToStr(AValeur)));
    ParametresDeLaBase(Base()->ParametresGrille())->SetDureeSequence(TypeDuree(AValeur));
}

void TServiceParametresGrille::ModifierJoursConcernesDemiPension(uint32_t AJour, bool AValeur) {
    VerifierJourGrille(AJour);
    ParametresDeLaBase(Base()->ParametresGrille())->SetJoursConcernesDemiPension(AJour, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceRemplissage(uint32_t AService, const TypeRemplissage& AValeur) {
    VerifierServiceDemiPension(AService);
    ParametresDeLaBase(Base()->ParametresGrille())->SetDemiPensionServiceRemplissageTout(AService, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceActif(uint32_t AService, bool AValeur) {
    VerifierServiceDemiPension(AService);
    ParametresDeLaBase(Base()->ParametresGrille())->SetDemiPensionServiceActif(AService, AValeur);
}

void TServiceParametresGrille::MettreDemiPensionServicesInactifFrom(uint32_t AService) {
    ParametresDeLaBase(Base()->ParametresGrille())->MettreDemiPensionServicesInactifFrom(AService);
}

void TServiceParametresGrille::ModifierDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) {
    VerifierServiceDemiPension(AService);
    ParametresDeLaBase(Base()->ParametresGrille())->SetDemiPensionServiceEffectif(AService, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin) {
    VerifierServiceDemiPension(AService);
    ParametresDeLaBase(Base()->ParametresGrille())->SetDemiPensionServiceDebutFin(AService, ADebut, AFin);
}

void TServiceParametresGrille::ModifierDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) {
    ParametresDeLaBase(Base()->ParametresGrille())->SetDemiPensionDebutFin(ADebut, AFin);
}

void TServiceParametresGrille::ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) {
    ParametresDeLaBase(Base()->ParametresGrille())->SetDemiPensionActivations(AActivation, AActivationRepartition);
}

void TServiceParametresGrille::ModifierJourneeContinue(bool AValeur) {
    ParametresDeLaBase(Base()->ParametresGrille())->SetJourneeContinue(AValeur);
}

void TServiceParametresGrille::ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) {
    VerifierInterClasse(AInterClasse);
    ParametresDeLaBase(Base()->ParametresGrille())->SetInterClasseActive(AInterClasse, AValeur);
}

void TServiceParametresGrille::ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, uint8_t AValeur) {
    VerifierInterClasse(AInterClasse);
    ParametresDeLaBase(Base()->ParametresGrille())->SetInterClassePlace(AInterClasse, AValeur);
}

void TServiceParametresGrille::ModifierJoursLibres(TypeDemiJournee ADemiJour, uint32_t AJour, bool AVAleur) {
    TServiceBrivel::VerifierEnumeration(ADemiJour, ApresMidi);
    VerifierJourGrille(AJour);
    ParametresDeLaBase(Base()->ParametresGrille())->SetJoursLibres(ADemiJour, AJour, AVAleur);
}

void TServiceParametresGrille::ModifierAvecHeuresPleinesApresMidi(bool AValeur) {
    ParametresDeLaBase(Base()->ParametresGrille())->SetAvecHeuresPleinesApresMidi(AValeur);
}

void TServiceParametresGrille::ModifierGrilleImposeeparTLX(bool AValeur) {
    ParametresDeLaBase(Base()->ParametresGrille())->SetGrilleImposeeparTlx(AValeur);
}

void TServiceParametresGrille::ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) {
    ParametresDeLaBase(Base()->ParametresGrille())->SetPlaceDemiJourneeAbsence(AValeur);
}

// TServiceParametresIdentite -------------------------------------------------------------------

void TServiceParametresIdentite::DeclarerProxies() {
    EnregistrerService(IServiceParametresIdentite::Declaration(), TypesDeClientParametres);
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
    ParametresDeLaBase(Base()->ParametresIdentite())->SetBitmapSignature(BitmapServicesParametres(AValue));
}

void TServiceParametresIdentite::ModifierBitmapSignatureAdj(TFluxSerialisable* AValue) {
    ParametresDeLaBase(Base()->ParametresIdentite())->SetBitmapSignatureAdj(BitmapServicesParametres(AValue));
}

void TServiceParametresIdentite::ModifierBitmapCachet(TFluxSerialisable* AValue) {
    ParametresDeLaBase(Base()->ParametresIdentite())->SetBitmapCachet(BitmapServicesParametres(AValue));
}

// TServiceParametresContact --------------------------------------------------------------------

void TServiceParametresContact::DeclarerProxies() {
    EnregistrerService(IServiceParametresContact::Declaration(), TypesDeClientParametres);
}

// With AMiseAjourDonnees, the mobile numbers stored under the old code take the new one first,
// through the address service; a failure there leaves the code as it was.
void TServiceParametresContact::ModifierIndicatifTelephonique(const String& AIndicatifTelephonique,
                                                             bool AMiseAjourDonnees) {
    auto* contact = ParametresDeLaBase(Base()->ParametresContact());
    EnTransaction([&] {
        if (AMiseAjourDonnees) {
            ComPtr<IServiceCoordonnees> adresses;
            GetServiceCoordonnees(GetListeProxiesServices(), adresses);
            adresses->MettreAJourIndicatifsTelephonique(contact->IndicatifTelephonique(), AIndicatifTelephonique,
                                                        OOT_AnnulerSiErreur);
        }
        contact->SetIndicatifTelephonique(AIndicatifTelephonique);
    });
}

// TServiceParametresLibelle --------------------------------------------------------------------

void TServiceParametresLibelle::DeclarerProxies() {
    EnregistrerService(IServiceParametresLibelle::Declaration(), TypesDeClientParametres);
}

void TServiceParametresLibelle::ModifierLibelleSemaineA(const String& AValeur) {
    ParametresDeLaBase(Base()->ParametresLibelle())->SetLibelleSemaineA(AValeur);
}

void TServiceParametresLibelle::ModifierLibelleSemaineB(const String& AValeur) {
    ParametresDeLaBase(Base()->ParametresLibelle())->SetLibelleSemaineB(AValeur);
}

void TServiceParametresLibelle::ModifierHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const TDateTime& AHoraire) {
    ParametresDeLaBase(Base()->ParametresLibelle())->SetHeureLibelleHoraire(APosition, APlace, AHoraire);
}

void TServiceParametresLibelle::ModifierStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const String& AStrHeure) {
    ParametresDeLaBase(Base()->ParametresLibelle())->SetStrLibelleHoraire(APosition, APlace, AStrHeure);
}

void TServiceParametresLibelle::ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TypeSortie ATypeSortie, bool AVisible) {
    ParametresDeLaBase(Base()->ParametresLibelle())->SetAffichageHeureLibelleHoraire(APosition, APlace, AVisible, ATypeSortie);
}

void TServiceParametresLibelle::RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage, bool ARepercuter, bool ADepuisSaisie, const TDateTime& AHoraire) {
    ParametresDeLaBase(Base()->ParametresLibelle())->RemplirLibelleHeures(APlaceDebut, APositionPlage, AHoraire, ADepuisSaisie, ARepercuter);
}

void TServiceParametresLibelle::ModifierStrSequence(uint32_t APlace, const String& AValeur) {
    ParametresDeLaBase(Base()->ParametresLibelle())->SetStrSequence(APlace, AValeur);
}

void TServiceParametresLibelle::ModifierAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie, bool AValeur) {
    ParametresDeLaBase(Base()->ParametresLibelle())->SetAffichageSequence(APlace, ATypeSortie, AValeur);
}

void TServiceParametresLibelle::RemplirSequencesParDefaut() {
    ParametresDeLaBase(Base()->ParametresLibelle())->RemplirSequencesParDefaut();
}

// TServiceGestionImportation --------------------------------------------------------------------

void TServiceGestionImportation::DeclarerProxies() {
    EnregistrerService(IServiceGestionImportation::Declaration(), TypesDeClientParametres);
}

void TServiceGestionImportation::SupprimerLesArticlesOrphelins() {
    Base()->SupprimerArticlesOrphelins();
}

void CreerServicesParametres(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase) {
    // The engine's relaxations reach the calculator-parameters service of their base through it.
    InstallerAssouplissementsParService();
    // The violation manager switches management through the same service.
    InstallerGestionViolationsParService();
    TServiceInvocable::Creer<TServiceParametresConfiguration>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresTachesAuto>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresPrevisionnel>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresImpression>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresGEP>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresStatistiques>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresPropriete>(AListe, ABase);
    TServiceInvocable::Creer<TServiceGestionImportation>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresCalculateur>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresImportTlx>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresRessources>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresGrille>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresIdentite>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresContact>(AListe, ABase);
    TServiceInvocable::Creer<TServiceParametresLibelle>(AListe, ABase);
}
