#pragma once
// The guardians' professions and family situations, and the pairs of a profession with a
// situation. A deleted profession or situation is first cleared from every guardian, school side
// and national-file side, through their services, and its pairs go with it, all in one
// transaction.

#include "declarations/references/ServicesReferences.h"
#include "services/people/ServicesPersonnes.h"
#include "services/settings/ServicesListesReference.h"

class TServiceProfession : public TServiceBrivel, public virtual IServiceProfession {
    TLX_CLASS(TServiceProfession, TServiceBrivel)
    TLX_INTERFACES(IServiceProfession)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelleLong, const String& ACodeSconet, uint32_t& ANumeroCree) override;
    void ModifierLibelleLong(uint32_t ANumeroProfession, const String& ALibelleLong) override;
    void ModifierLibelleCourt(uint32_t ANumeroProfession, const String& ALibelleCourt) override;
    void ModifierCodeSconet(uint32_t ANumeroProfession, const String& ACodeSconet) override;
    void Supprimer(uint32_t ANumeroProfession) override;
};

class TServiceSituation : public TServiceBrivel, public virtual IServiceSituation {
    TLX_CLASS(TServiceSituation, TServiceBrivel)
    TLX_INTERFACES(IServiceSituation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelleLong, const String& ALibelleCourt, uint32_t& ANumeroCree) override;
    void ModifierLibelleLong(uint32_t ANumeroSituation, const String& ALibelleLong) override;
    void ModifierLibelleCourt(uint32_t ANumeroSituation, const String& ALibelleCourt) override;
    void ModifierCodeSconet(uint32_t ANumeroSituation, const String& ACodeSconet) override;
    void Supprimer(uint32_t ANumeroSituation) override;
};

class TServiceRelationProfessionSituation : public TServiceBrivel,
                                            public virtual IServiceRelationProfessionSituation {
    TLX_CLASS(TServiceRelationProfessionSituation, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationProfessionSituation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // Both must exist (0 refused).
    void Creer(uint32_t ANumeroSituation, uint32_t ANumeroProfession, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationProfessionSituation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};
