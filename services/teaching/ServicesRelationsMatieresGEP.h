#pragma once
// The links of the subjects imported from the national administration's files: an imported
// subject in an imported study code (hours and modality), an imported pupil's ranked options,
// and the correspondence of a base subject with an imported subject (its code and registration
// number kept when the imported subject is let go). The tables' keys refuse a second link.

#include "declarations/mirrors/ServiceRelationMatiereMEFGEP.h"
#include "declarations/mirrors/ServiceRelationMatiereMatiereGEP.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "services/ServiceBrivel.h"

class TServiceRelationMatiereMEFGEP : public TServiceBrivel, public virtual IServiceRelationMatiereMEFGEP {
    TLX_CLASS(TServiceRelationMatiereMEFGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationMatiereMEFGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationMatiereMEFGEP& ARelationMatiereMEFGEP, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroMatiereGEP, uint32_t ANumeroMEFGEP, TypeModaliteDElection AModaliteDElection,
               uint32_t& ANumeroCree) override;
    void ModifierMatiere(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ANumeroMatiereGEP) override;
    ComPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauRelationsMatiereMEFGEP,
                                             uint32_t ANumeroMatiereGEP, TypeOptionOperationTableau AOption) override;
    void ModifierDureeService(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ADureeService) override;
    void ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ADureeMinimum) override;
    void ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ADureeMaximum) override;
    void ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ADureeDedoublee) override;
    void ModifierModaliteDElection(uint32_t ANumeroRelationMatiereMEFGEP,
                                   TypeModaliteDElection AModaliteDElection) override;
    void Supprimer(uint32_t ANumeroRelationMatiereMEFGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsMatiereMEFGEP,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationMatiereEleveGEP : public TServiceBrivel, public virtual IServiceRelationMatiereEleveGEP {
    TLX_CLASS(TServiceRelationMatiereEleveGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationMatiereEleveGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ARang, uint32_t ANumeroEleveGEP, uint32_t ANumeroMatiereGEP,
               TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) override;
    void ModifierMatiereGEP(uint32_t ANumeroRelationMatiereEleveGEP, uint32_t ANumeroMatiereGEP) override;
    ComPtr<IResultat> ModifierMatiereGEPTableau(std::span<const uint32_t> ATableauRelationsMatiereEleveGEP,
                                                uint32_t ANumeroMatiereGEP, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationMatiereEleveGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsMatiereEleveGEP,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationMatiereMatiereGEP : public TServiceBrivel,
                                          public virtual IServiceRelationMatiereMatiereGEP {
    TLX_CLASS(TServiceRelationMatiereMatiereGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationMatiereMatiereGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationMatiereMatiereGEP& ARelationMatiereMatiereGEP, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP, const String& ACodeMatiereGEP,
               const String& AMatriculeMatiereGEP, uint32_t& ANumeroCree) override;
    void DeferencerGEP(uint32_t ANumeroRelationMatiereMatiereGEP) override;
    ComPtr<IResultat> DeferencerGEPTableau(std::span<const uint32_t> ATableauRelationMatiereMatiereGEPs,
                                           TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationMatiereMatiereGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationMatiereMatiereGEPs,
                                       TypeOptionOperationTableau AOption) override;
};
