#pragma once
// The head's opinions given on pupils for the national diploma. The predefined opinions are
// neither renamed, reordered, switched nor deleted; deleting an opinion deletes the pupils'
// diploma records that name it, through their service.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceAvisChefDEtablissement : public TServiceBrivel, public virtual IServiceAvisChefDEtablissement {
    TLX_CLASS(TServiceAvisChefDEtablissement, TServiceBrivel)
    TLX_INTERFACES(IServiceAvisChefDEtablissement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeAvisChefDEtablissement& AAvisChefDEtablissement, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroAvisChefDEtablissement,
                           TypeAvisChefDEtablissement& AAvisChefDEtablissement) override;
    void ModifierLibelle(uint32_t ANumeroAvisChefDEtablissement, const String& ALibelle) override;
    void ModifierOrdre(uint32_t ANumeroAvisChefDEtablissement, int32_t AOrdre) override;
    void ModifierActivation(uint32_t ANumeroAvisChefDEtablissement, bool AActiver) override;
    void Supprimer(uint32_t ANumeroAvisChefDEtablissement) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAvisChefDEtablissement,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierAutorise(uint32_t ANumero, F&& AChangement);
};
