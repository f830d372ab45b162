#pragma once
// The health side of pupils' files: medical files (a pupil's is made the first time he is given
// medical information), the medical information items with the predefined ones, the links of a
// file to its items, and the acts and symptoms the infirmary visits name. Deletions cascade: a
// file takes its links and leaves its pupils without one, an item its links, an act or a symptom
// its links with visits, each through the owner's service.

#include "declarations/studentlife/ServicesDossiers.h"
#include "declarations/studentlife/ServicesSante.h"
#include "services/ServiceBrivel.h"

class TServiceDossierMedical : public TServiceBrivel, public virtual IServiceDossierMedical {
    TLX_CLASS(TServiceDossierMedical, TServiceBrivel)
    TLX_INTERFACES(IServiceDossierMedical)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeDossierMedical& ADossierMedical, uint32_t& ANumeroCree) override;
    void Creer(const String& ANomMedecin, uint32_t& ANumeroCree) override;
    void ModifierNomMedecin(uint32_t ANumeroDossierMedical, const String& ANomMedecin) override;
    void ModifierTelephoneMedecin(uint32_t ANumeroDossierMedical, const String& ATelephoneMedecin) override;
    void ModifierHospitalisationAutorise(uint32_t ANumeroDossierMedical, bool AHospitatlisationAutorise) override;
    void ModifierCommentaire(uint32_t ANumeroDossierMedical, const String& ACommentaire) override;
    void ModifierCommentaireParent(uint32_t ANumeroDossierMedical, const String& ACommentaireParent) override;
    void Supprimer(uint32_t ANumeroDossierMedical) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDossiersMedicaux,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceInfoMedicale : public TServiceBrivel, public virtual IServiceInfoMedicale {
    TLX_CLASS(TServiceInfoMedicale, TServiceBrivel)
    TLX_INTERFACES(IServiceInfoMedicale)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInfoMedicale& AInfoMedicale, uint32_t& ANumeroCree) override;
    void Creer(TypeGenreInfoMedicale ATypeInfo, const String& ALibelle, bool AAlimentaire,
               uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroInfoMedicale, const String& ALibelle) override;
    void ModifierOrigineCreation(uint32_t ANumeroInfoMedicale, TypeOrigineCreationInfoMedicale AOrigineCreation) override;
    void ModifierAlimentaire(uint32_t ANumeroInfoMedicale, bool AAlimentaire) override;
    void Supprimer(uint32_t ANumeroInfoMedicale) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauInfosMedicales,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationDossierInfoMedical : public TServiceBrivel, public virtual IServiceRelationDossierInfoMedical {
    TLX_CLASS(TServiceRelationDossierInfoMedical, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationDossierInfoMedical)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationDossierInfoMedical& ARelationDossierInfoMedical, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroDossierMedical, uint32_t ANumeroInfoMedicale, uint32_t& ANumeroCree) override;
    void ModifierDateRappel(uint32_t ANumeroRelationDossierInfoMedical, const TDateTime& ADateRappel) override;
    ComPtr<IResultat> CreerTableau(uint32_t ANumeroDossierMedical, std::span<const uint32_t> ATableauInfoMedicale,
                                   TypeOptionOperationTableau AOption) override;
    // The pupil's file is made (and given to him) when he has none, in the same transaction.
    void ModifierInfosMedicalesDeLEleve(uint32_t ANumeroEleve, std::span<const uint32_t> ATableauInfosMedicalesAAjouter,
                                        std::span<const uint32_t> ATableauInfosMedicalesAEnlever,
                                        TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationDossierInfoMedical) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsDossierInfoMedical,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceActeMedical : public TServiceBrivel, public virtual IServiceActeMedical {
    TLX_CLASS(TServiceActeMedical, TServiceBrivel)
    TLX_INTERFACES(IServiceActeMedical)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeActeMedical& AActeMedical, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroActeMedical, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroActeMedical) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauActesMedicals,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceSymptomeMedical : public TServiceBrivel, public virtual IServiceSymptomeMedical {
    TLX_CLASS(TServiceSymptomeMedical, TServiceBrivel)
    TLX_INTERFACES(IServiceSymptomeMedical)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSymptomeMedical& ASymptomeMedical, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroSymptomeMedical, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroSymptomeMedical) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSymptomesMedicals,
                                       TypeOptionOperationTableau AOption) override;
};
