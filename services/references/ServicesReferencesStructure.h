#pragma once
// The reference lists of the pedagogical structure and of the teachers: contracts (groups,
// imported groups and imported divisions name one), teaching modalities (courses), assignment
// and service modalities (teachers). A deletion first moves what names the row through its
// owner's service, in one transaction; a step with nothing to move calls nobody.

#include "declarations/references/ServicesReferences.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "services/ServiceBrivel.h"

class TServiceContrat : public TServiceBrivel, public virtual IServiceContrat {
    TLX_CLASS(TServiceContrat, TServiceBrivel)
    TLX_INTERFACES(IServiceContrat)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeContrat& AContrat, uint32_t& ANumeroCree) override;
    void Creer(const String& ACode, uint32_t& ANumeroCree) override;
    // What carries the contract moves to the reserved contract (the one of the empty code),
    // which is itself refused: what carries it would be left naming nothing.
    void Supprimer(uint32_t ANumeroContrat) override;
};

class TServiceModalite : public TServiceBrivel, public virtual IServiceModalite {
    TLX_CLASS(TServiceModalite, TServiceBrivel)
    TLX_INTERFACES(IServiceModalite)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeModalite& AModalite, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroModaliteGEP, TypeOrigineCreationModalite AOrigineCreation, const String& ACode,
               const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierModaliteGEP(uint32_t ANumeroModalite, uint32_t ANumeroModaliteGEP) override;
    ComPtr<IResultat> ModifierModaliteGEPTableau(std::span<const uint32_t> ATableauModalites,
                                                 uint32_t ANumeroModaliteGEP,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierCode(uint32_t ANumeroModalite, const String& ACode) override;
    void ModifierLibelle(uint32_t ANumeroModalite, const String& ALibelle) override;
    // Each modality but the empty one linked to the imported modality of its code (case aside),
    // else to the imported "CG", else unlinked; imported modalities still unprocessed then get
    // the modality of their code, made when there is none.
    void TraiterCorrespondances() override;
    // Its courses move to the general-course modality through the course service.
    void Supprimer(uint32_t ANumeroModalite) override;
};

class TServiceModaliteAffectation : public TServiceBrivel, public virtual IServiceModaliteAffectation {
    TLX_CLASS(TServiceModaliteAffectation, TServiceBrivel)
    TLX_INTERFACES(IServiceModaliteAffectation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeModaliteAffectation& AModaliteAffectation, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroModaliteAffectation, const String& ALibelle) override;
    // Its teachers are left with none.
    void Supprimer(uint32_t ANumeroModaliteAffectation) override;
};

class TServiceModaliteService : public TServiceBrivel, public virtual IServiceModaliteService {
    TLX_CLASS(TServiceModaliteService, TServiceBrivel)
    TLX_INTERFACES(IServiceModaliteService)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeModaliteService& AModaliteService, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroModaliteService, const String& ALibelle) override;
    // Its teachers are left with none.
    void Supprimer(uint32_t ANumeroModaliteService) override;
};
