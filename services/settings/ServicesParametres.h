#pragma once
// The services that change the settings of a school base. A service keeps no state: each
// operation calls the setter of its settings group, which stores the value and publishes the
// change; the operation runs inside the invocation's handling, so the change is journalled
// with the base and broadcast like any other. A few operations change one member of a
// compound setting, read first.
//
// Each service registers itself in the base's list of service proxies with a marshalling
// proxy (client-type mask 10). The interfaces are declared in the server's layer, whose
// scheduled tasks call them (server/parametres/ServicesParametresDeclares.h).

#include "services/ServiceBrivel.h"
#include "services/settings/ServicesListesReference.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "tables/common/ServicesBase.h"

// The client-type mask of their proxies.
inline constexpr int32_t TypesDeClientParametres = 10;
// The refusal of a folder of the backups, the archives or the automatic import that the server
// does not allow (data/settings/DossiersTaches.h): nothing is changed. A new folder of the
// server's backups or archives that exists is also refused when the server would write no copy
// there (server/taches/CopieBase.h RefusDossierCopies), with that reason.
inline constexpr const char16_t* SDossierTacheRefuse = u"Dossier non autorisé par le serveur : %s";

// The base's configuration. Compound settings (week closing, import suspension, meal kinds,
// automatic disconnection) change one member at a time.
class TServiceParametresConfiguration : public TServiceBrivel, public virtual IServiceParametresConfiguration {
    TLX_CLASS(TServiceParametresConfiguration, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresConfiguration)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierGestionParEleves(bool AGestionParEleves) override;
    void ModifierAfficherSequences(bool AAfficherSequences) override;
    void ModifierDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) override;
    void ModifierCommentaireBase(const String& ACommentaireBase) override;
    void ModifierFichierRacineHTML(const String& AFichierRacineHTML) override;
    // Then the weeks to close are closed when the closing is automatic.
    void ModifierClotureAutomatiqueSemaines(bool AClotureAutomatique) override;
    void ModifierDomaineVerrouillageSemaines(const TypeDomaineHebdomadaire& ADomaineVerrouillage) override;
    void MAJSemainesClotureesSiClotureAutomatique() override;
    void ModifierNomFichierDOS(bool ANomFichierDOS) override;
    void ModifierCompresserFichierDeNotes(bool ACompresserFichierDeNotes) override;
    void ModifierGestionFilieres(bool AGestionFilieres) override;
    void ModifierTailleMaxDocJointEtablissement(int32_t ATailleMaxDocJointEtablissement) override;
    void ModifierDateFinSuspensionImport(const TDateTime& ADateFin) override;
    // Slots 1 and 2; another number is refused ("Valeur hors limites : N").
    void ModifierCreneauxSuspensionImport(uint32_t ANumeroCreneau, bool AActive, const TDateTime& AHeureDebut,
                                          const TDateTime& AHeureFin) override;
    void IncrementerNumeroCourrier() override;
    void ModifierGestionEntrepriseActive(bool AGestionEntrepriseActive) override;
    void ModifierGestionENTActive(bool AGestionENTActive) override;
    void ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) override;
    void ModifierActivationParGenreRepas(bool AActivation, TypeGenreRepasEleve AGenreRepasEleve) override;
    void ModifierParametresServiceParDefaut(bool AAvecSousServices, bool AAvecMoyennesSousServices,
                                            bool AAvecMoyenneMatiere, bool AAppreciationParSousService,
                                            bool AProfResponsable, bool AAfficherProfServiceSansSousServices,
                                            bool AAfficherProfServiceMonoEnseignant, bool AToutProfSurLigneResponsable,
                                            bool AProfSousMatiere, bool AMatiereSousService,
                                            bool AMatiereProfSurMemeLigne) override;
    void ModifierActivationDeconnexionAutomatique(bool AActivationDeconnexionAutomatique) override;
    void ModifierDelaiDeconnexionAutomatique(uint32_t ADelaiDeconnexionAutomatique) override;
    void ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) override;
    void ModifierSemainesCalendaires(bool ASemainesCalendaires) override;
    void ModifierGestionB2I(bool AGestionB2I) override;
    void ModifierGestionECTS(bool AGestionECTS) override;
    void ModifierMiseAJourBrevet(bool AMiseAJourBrevet) override;
    void ModifierTailleMinMotDePasse(int32_t ATailleMini) override;
};

class TServiceParametresTachesAuto : public TServiceBrivel, public virtual IServiceParametresTachesAuto {
    TLX_CLASS(TServiceParametresTachesAuto, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresTachesAuto)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierExportationVarenta(bool ASurParametresClientServeur, bool AActiver,
                                    const TypeModificationsExportAutoVA& ATypeModif, bool AExportOnSave,
                                    bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
                                    double APeriodeExport) override;
    void ModifierSauvegardeTlx(bool ASurParametresClientServeur, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                               const String& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                               const TDateTime& ADateDerniereSauvegarde) override;
    void ModifierSauvegardeVarenta(bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                   const String& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                                   const TDateTime& ADateDerniereSauvegarde) override;
    void ModifierSauvegardeCompteur(bool ASurParametresClientServeur, int32_t ACompteurDerniereSauvegarde) override;
    void ModifierArchivageTlx(bool ASurParametresClientServeur, bool AActivation,
                              const TypeOptionsArchivage& AOptionsArchivage, uint32_t AHeureArchivage,
                              const String& ARepertoire, uint32_t ANombreMax) override;
    void ModifierArchivageVarenta(bool AArchivageActif, const TDateTime& AHeureArchivage, uint32_t ANombreArchives,
                                  const String& ARepertoireArchivage, const TDateTime& ADateProchainArchivage,
                                  bool AAvecPhoto, bool AAvecLettreType, bool AAvecDocJoint) override;
    void ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                     const TypeModificationsExportAutoVA& ATypeModif, bool AExportOnSave,
                                     bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
                                     double APeriodeExport, TypeSocleEntPartenaire ASocleEntPartenaire) override;
    // Refused (Exception with the check's message) when the info does not hold for the base.
    void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) override;
    void ModifierParametresExportAutoICAL(TypeExportAutoICal AType, const TypeParametresExportAutoICal& AInfo) override;

protected:
    // The establishment number the export by product identifier is checked against: that of
    // the base's principal establishment; empty when it has none.
    virtual String NumeroEtablissementBase() const;
};

class TServiceParametresPrevisionnel : public TServiceBrivel, public virtual IServiceParametresPrevisionnel {
    TLX_CLASS(TServiceParametresPrevisionnel, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresPrevisionnel)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) override;
    void ModifierColsMasqueesDesPreferences(const TypeOptionsColService& AColsMasquees) override;
    void ModifierAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) override;
    void ModifierTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) override;
    void ModifierTotalDGH(double AValeurTotalDGH) override;
    void ModifierTotalHS(double AValeurTotalHS) override;
    void ModifierNombreElevesParClasseParDefaut(uint32_t ANombreElevesParClasseParDefaut) override;
    void ModifierNombreElevesParGroupeParDefaut(uint32_t ANombreElevesParGroupeParDefaut) override;
};

class TServiceParametresImpression : public TServiceBrivel, public virtual IServiceParametresImpression {
    TLX_CLASS(TServiceParametresImpression, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresImpression)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) override;
    void ModifierImpressionAlarmeSurNombrePages(bool AAlarme) override;
    void ModifierImpressionSeuilAlarmeSurNombrePages(uint32_t ASeuilAlarme) override;
    void ModifierParamImpServicesReleve(bool AImprimerAnnotation, const TypeOptionsImpressionServiceReleve& AOptionsService,
                                        const TypeOptionsImpressionServiceReleve& AOptionsSousService) override;
    void ModifierParamImpBulletin(bool AImprimerAnnotation, const TypeOptionsImpressionServiceBulletin& AOptionsService,
                                  const TypeOptionsImpressionServiceBulletin& AOptionsSousService) override;
};

class TServiceParametresGEP : public TServiceBrivel, public virtual IServiceParametresGEP {
    TLX_CLASS(TServiceParametresGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) override;
    void ModifierNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer) override;
    void ModifierBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) override;
};

class TServiceParametresPropriete : public TServiceBrivel, public virtual IServiceParametresPropriete {
    TLX_CLASS(TServiceParametresPropriete, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresPropriete)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierDateDerniereModification(const TDateTime& ADate) override;
    void ModifierDateDerniereMAJSMS(const TDateTime& ADate) override;
    void ModifierDateCNIL(const TDateTime& ADate) override;
    void ModifierDateReceptCNIL(const TDateTime& ADate) override;
};

class TServiceParametresStatistiques : public TServiceBrivel, public virtual IServiceParametresStatistiques {
    TLX_CLASS(TServiceParametresStatistiques, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresStatistiques)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierCompterTrousAutourDPProf(bool AValeur) override;
    void ModifierCompterTrousAutourDPClasse(bool AValeur) override;
};

class TServiceParametresCalculateur : public TServiceBrivel, public virtual IServiceParametresCalculateur {
    TLX_CLASS(TServiceParametresCalculateur, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresCalculateur)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) override;
    void ModifierOptionMultiCalcul(int32_t ACritere, int32_t ADebut, int32_t AFin, int32_t APas) override;
    void ModifierRegrouperAutourDemiPension(bool AValeur) override;
    void ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur) override;
    void ModifierInfosPoids(uint32_t ALimiteMax, uint32_t ALimiteMatin, uint32_t ALimiteJournee,
                            uint32_t ALimiteApMidi) override;
    void ModifierJourneesAIgnorer(const TypeJoursSemaine& AValeur) override;
    void ModifierRepartitionServicesDP(bool AValeur) override;
    void ModifierRegroupementRencontres(const TypeRegroupementRencontre& AValeur) override;
    void ModifierMaxContraintesParRessource(uint32_t AValeur) override;
    void ModifierIndispANePasAppliquer(const TypeDiagnostics& AValeur) override;
    void ModifierEtalerCoursSurSemaine_Optim(bool AValeur) override;
    void ModifierAutoriserDepassementSeuils(bool AValeur) override;
    // Switching a relaxation on gives it at least one violation; no violation switches it off.
    void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) override;
    void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre, uint8_t ANbViolations) override;
    void ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, int8_t AVal) override;
    void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, int8_t AVal1, int8_t AVal2) override;
    void ModifierViolationsActives(bool AValeur) override;
    void ModifierPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe) override;
    // Not kept in the calculation settings: accepted, nothing changes.
    void ModifierEtalerCoursSurSemaine_Auto(bool, bool) override {}

private:
    // The relaxation of that kind, changed by AModifier, given to the setter.
    template <class F>
    void ModifierAssouplissement(TypeGenreAssouplissement AGenre, F AModifier);
};

// The automatic reading of timetable data: each operation changes one member of its record.
class TServiceParametresImportTlx : public TServiceBrivel, public virtual IServiceParametresImportTlx {
    TLX_CLASS(TServiceParametresImportTlx, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresImportTlx)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierFrequenceDActivation(TypeFrequenceDActivation AFrequenceDActivation) override;
    void ModifierHeureImport(const TDateTime& AHeureImport) override;
    void ModifierIntervalleDImport(uint32_t AIntervalleDImport) override;
    void ModifierRepertoireDeLecture(const String& ARepertoireDeLecture) override;
    // An index beyond the dates changes nothing.
    void ModifierDateGenerationTlx(const TDateTime& ADateGenerationTlx, uint32_t AIndice) override;
    void ModifierDateTimeProchainImportAutoTlx(const TDateTime& ADateTimeProchainImportAutoTlx) override;
    void AjouterMessageDAlerteImportAutoTlx(TypeMessageAlerteImportAutoTlx AMessageAlerteImportAutoTlx) override;
    void ViderMessagesDAlerteImportAutoTlx() override;
    void ModifierImportAutomatiqueDe(TypeImportAutomatique AImportAutomatiqueDe) override;
    void ModifierIgnorerGAEV(bool AIgnorerGAEV) override;

private:
    template <class F>
    void ModifierLecture(F AModifier);
};

class TServiceParametresRessources : public TServiceBrivel, public virtual IServiceParametresRessources {
    TLX_CLASS(TServiceParametresRessources, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresRessources)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierNommageParties(bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const String& APrefixeStd,
                                const String& ANomPartieFille, const String& ANomPartieGarcon,
                                const String& ANomPartie1Tiers, const String& ANomPartie2Tiers,
                                const String& APartitionDedoublement, const String& APartitionUnTiersDeuxTiers,
                                const String& APartitionGarconsFilles, const String& APartitionArbitraire,
                                bool APrefixerPartiesDblAvecClasse, const String& ASuffixePartiesDbl) override;
    // The record holds one pattern: the first given (none: the empty pattern).
    void ModifierNommageGroupes(const TDynTypePatternNommageGroupe& APatternNommageGroupe,
                                const String& ASuffixeNom) override;
    void ModifierQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut) override;
};

// The grid's operations forward, but two: the open days are not set here, and the first day of
// the week is not stored by its operation. A lunch service, break, half-day or working-day rank
// the grid does not hold, and a sequence length that is no positive number, are refused
// ("Valeur hors limites : N") before anything changes.
class TServiceParametresGrille : public TServiceBrivel, public virtual IServiceParametresGrille {
    TLX_CLASS(TServiceParametresGrille, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresGrille)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierJourOuvre(uint32_t, bool) override {}
    void ModifierPlacesParSequence(uint32_t AValeur) override;
    void ModifierSequencesParJour(uint32_t AValeur) override;
    void ModifierDureeSequence(double AValeur) override;
    // The value is not stored here; with AAvecMiseAjourBase the school year is realigned on the
    // grid's week through the year settings' service when its first week no longer starts
    // there.
    void ModifierPremierJourSemaine(uint32_t AValeur, bool AAvecMiseAjourBase) override;
    void ModifierJoursConcernesDemiPension(uint32_t AJour, bool AValeur) override;
    void ModifierDemiPensionServiceRemplissage(uint32_t AService, const TypeRemplissage& AValeur) override;
    void ModifierDemiPensionServiceActif(uint32_t AService, bool AValeur) override;
    void MettreDemiPensionServicesInactifFrom(uint32_t AService) override;
    void ModifierDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) override;
    void ModifierDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin) override;
    void ModifierDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) override;
    void ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) override;
    void ModifierJourneeContinue(bool AValeur) override;
    void ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) override;
    void ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, uint8_t AValeur) override;
    void ModifierJoursLibres(TypeDemiJournee ADemiJour, uint32_t AJour, bool AVAleur) override;
    void ModifierAvecHeuresPleinesApresMidi(bool AValeur) override;
    void ModifierGrilleImposeeparTLX(bool AValeur) override;
    void ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) override;
};

// The pictures of the establishment's identity, sent as bitmap streams; a stream that is no
// bitmap raises EInvalidGraphic and changes nothing.
class TServiceParametresIdentite : public TServiceBrivel, public virtual IServiceParametresIdentite {
    TLX_CLASS(TServiceParametresIdentite, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresIdentite)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierBitmapSignature(TFluxSerialisable* AValue) override;
    void ModifierBitmapSignatureAdj(TFluxSerialisable* AValue) override;
    void ModifierBitmapCachet(TFluxSerialisable* AValue) override;
};

// The international telephone prefix, changed inside a transaction of the base: a failure
// leaves nothing changed. The stored numbers take the new prefix (AMiseAjourDonnees) through
// the contact details' service.
class TServiceParametresContact : public TServiceBrivel, public virtual IServiceParametresContact {
    TLX_CLASS(TServiceParametresContact, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresContact)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierIndicatifTelephonique(const String& AIndicatifTelephonique, bool AMiseAjourDonnees) override;
};

// The labels of weeks, hours and sequences.
class TServiceParametresLibelle : public TServiceBrivel, public virtual IServiceParametresLibelle {
    TLX_CLASS(TServiceParametresLibelle, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresLibelle)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierLibelleSemaineA(const String& AValeur) override;
    void ModifierLibelleSemaineB(const String& AValeur) override;
    void ModifierHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const TDateTime& AHoraire) override;
    void ModifierStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const String& AStrHeure) override;
    void ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TypeSortie ATypeSortie,
                                             bool AVisible) override;
    void RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage, bool ARepercuter,
                              bool ADepuisSaisie, const TDateTime& AHoraire) override;
    void ModifierStrSequence(uint32_t APlace, const String& AValeur) override;
    void ModifierAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie, bool AValeur) override;
    void RemplirSequencesParDefaut() override;
};

// What an import asks of the base: the verifier's lock is no longer needed (both do nothing);
// the base's unreferenced articles are deleted.
class TServiceGestionImportation : public TServiceBrivel, public virtual IServiceGestionImportation {
    TLX_CLASS(TServiceGestionImportation, TServiceBrivel)
    TLX_INTERFACES(IServiceGestionImportation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void VerouillerLeVerificateur() override {}
    void DeverouillerLeVerificateur() override {}
    void SupprimerLesArticlesOrphelins() override;
};

// Makes every base-parameter service of the base and registers it in the list.
void CreerServicesParametres(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase);
