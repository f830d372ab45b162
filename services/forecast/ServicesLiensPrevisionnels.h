#pragma once
// The link tables of the forecast: fathers and children of forecast services, the subject-MEF
// links a service serves, the services of a class structure, and the MEF expected in a forecast
// class with their headcounts (kept in step with the class's forecast services).

#include "declarations/forecast/ServicesPrevisions.h"
#include "services/ServiceBrivel.h"

class TServiceRelationServicesPrevisionnels : public TServiceBrivel,
                                              public virtual IServiceRelationServicesPrevisionnels {
    TLX_CLASS(TServiceRelationServicesPrevisionnels, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationServicesPrevisionnels)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationServicesPrevisionnels& ARelationServicesPrevisionnels,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroServicePere, uint32_t ANumeroServiceFils, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationServicesPrevisionnels) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;

private:
    // Links the record's two services, the father marked as such.
    void Lier(TypeRelationServicesPrevisionnels& ARelation, uint32_t& ANumeroCree);
};

class TServiceRelationServicePrevisionnelMatiereMEF
    : public TServiceBrivel,
      public virtual IServiceRelationServicePrevisionnelMatiereMEF {
    TLX_CLASS(TServiceRelationServicePrevisionnelMatiereMEF, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationServicePrevisionnelMatiereMEF)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF,
               uint32_t& ANumeroCree) override;
    void ModifierServicePrev(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF,
                             uint32_t ANumeroService) override;
    void ModifierRelationMatiereMEF(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF,
                                    uint32_t ANumeroRelationMatiereMEF) override;
    void Supprimer(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationStructureServiceClassePrev : public TServiceBrivel,
                                                   public virtual IServiceRelationStructureServiceClassePrev {
    TLX_CLASS(TServiceRelationStructureServiceClassePrev, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationStructureServiceClassePrev)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationStructureServiceClassePrev& ARelationStructureServiceClassePrev,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroStructure, uint32_t ANumeroService, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationStructureServiceClassePrev) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsStructureServiceClassePrev,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationClassePrevMEF : public TServiceBrivel, public virtual IServiceRelationClassePrevMEF {
    TLX_CLASS(TServiceRelationClassePrevMEF, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationClassePrevMEF)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationClassePrevMEF& ARelationClassePrevMEF, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF, uint32_t AEffectif,
               uint32_t& ANumeroCree) override;
    void ModifierEffectif(uint32_t ANumeroRelationClassePrevMEF, uint32_t AEffectif) override;
    ComPtr<IResultat> ModifierEffectifTableau(std::span<const uint32_t> ATableauRelationsClassePrevMEF,
                                              uint32_t AEffectif,
                                              TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationClassePrevMEF) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsClassePrevMEF,
                                       TypeOptionOperationTableau AOption) override;
};
