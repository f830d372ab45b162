#pragma once
// The services that change the settings of a school base. A service keeps no state: each
// operation calls the setter of its settings group, which stores the value and publishes the
// change; the operation runs inside the invocation's handling, so the change is journalled
// with the base and broadcast like any other. A few operations change one member of a
// compound setting, read first.
//
// Each service registers itself in the base's list of service proxies with a marshalling
// proxy (not asynchronous, client-type mask 10).

#include "server/core/ServicesInvocables.h"
#include "server/parametres/ServicesParametresDeclares.h"

class TParametresBase;

// The base of the settings services of a school base: reaches its settings groups through the base.
class TServiceParametresBrivel : public TServicesBaseTransactionnel {
    TLX_CLASS(TServiceParametresBrivel, TServicesBaseTransactionnel)
public:
    static constexpr int32_t TypesDeClientParametres = 10;

    using TServicesBaseTransactionnel::TServicesBaseTransactionnel;

protected:
    // The base's settings group of that class; raises when the base has none.
    TParametresBase* ParametresDeClasse(TClass AClasse) const;
    template <class T>
    T* Parametres() const {
        return static_cast<T*>(ParametresDeClasse(ClassOf<T>()));
    }
};

class TServiceParametresTachesAuto : public TServiceParametresBrivel, public virtual IServiceParametresTachesAuto {
    TLX_CLASS(TServiceParametresTachesAuto, TServiceParametresBrivel)
    TLX_INTERFACES(IServiceParametresTachesAuto)
public:
    using TServiceParametresBrivel::TServiceParametresBrivel;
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
    // The establishment number the export by product identifier is checked against. The
    // base's establishments keep no such number yet: empty.
    virtual String NumeroEtablissementBase() const { return String(); }
};

class TServiceParametresPrevisionnel : public TServiceParametresBrivel, public virtual IServiceParametresPrevisionnel {
    TLX_CLASS(TServiceParametresPrevisionnel, TServiceParametresBrivel)
    TLX_INTERFACES(IServiceParametresPrevisionnel)
public:
    using TServiceParametresBrivel::TServiceParametresBrivel;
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

class TServiceParametresImpression : public TServiceParametresBrivel, public virtual IServiceParametresImpression {
    TLX_CLASS(TServiceParametresImpression, TServiceParametresBrivel)
    TLX_INTERFACES(IServiceParametresImpression)
public:
    using TServiceParametresBrivel::TServiceParametresBrivel;
    void DeclarerProxies() override;

    void ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) override;
    void ModifierImpressionAlarmeSurNombrePages(bool AAlarme) override;
    void ModifierImpressionSeuilAlarmeSurNombrePages(uint32_t ASeuilAlarme) override;
    void ModifierParamImpServicesReleve(bool AImprimerAnnotation, const TypeOptionsImpressionServiceReleve& AOptionsService,
                                        const TypeOptionsImpressionServiceReleve& AOptionsSousService) override;
    void ModifierParamImpBulletin(bool AImprimerAnnotation, const TypeOptionsImpressionServiceBulletin& AOptionsService,
                                  const TypeOptionsImpressionServiceBulletin& AOptionsSousService) override;
};

class TServiceParametresGEP : public TServiceParametresBrivel, public virtual IServiceParametresGEP {
    TLX_CLASS(TServiceParametresGEP, TServiceParametresBrivel)
    TLX_INTERFACES(IServiceParametresGEP)
public:
    using TServiceParametresBrivel::TServiceParametresBrivel;
    void DeclarerProxies() override;

    void ModifierConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) override;
    void ModifierNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer) override;
    void ModifierBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) override;
};

class TServiceParametresStatistiques : public TServiceParametresBrivel, public virtual IServiceParametresStatistiques {
    TLX_CLASS(TServiceParametresStatistiques, TServiceParametresBrivel)
    TLX_INTERFACES(IServiceParametresStatistiques)
public:
    using TServiceParametresBrivel::TServiceParametresBrivel;
    void DeclarerProxies() override;

    void ModifierCompterTrousAutourDPProf(bool AValeur) override;
    void ModifierCompterTrousAutourDPClasse(bool AValeur) override;
};

// What an import asks of the base: the verifier's lock is no longer needed (both do nothing);
// the base's unreferenced articles are deleted.
class TServiceGestionImportation : public TServiceParametresBrivel, public virtual IServiceGestionImportation {
    TLX_CLASS(TServiceGestionImportation, TServiceParametresBrivel)
    TLX_INTERFACES(IServiceGestionImportation)
public:
    using TServiceParametresBrivel::TServiceParametresBrivel;
    void DeclarerProxies() override;

    void VerouillerLeVerificateur() override {}
    void DeverouillerLeVerificateur() override {}
    void SupprimerLesArticlesOrphelins() override;
};

// Makes every base-parameter service of the base and registers it in the list.
void CreerServicesParametres(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);
