#pragma once
// The trades of a company, each once.

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceRelationEntrepriseMetier : public TServiceBrivel,
                                         public virtual IServiceRelationEntrepriseMetier {
    TLX_CLASS(TServiceRelationEntrepriseMetier, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationEntrepriseMetier)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroEntreprise, uint32_t ANumeroMetier, uint32_t& ANumeroCree) override;
    void ModifierEntreprise(uint32_t ANumeroRelationEntrepriseMetier, uint32_t ANumeroEntreprise) override;
    void ModifierMetier(uint32_t ANumeroRelationEntrepriseMetier, uint32_t ANumeroMetier) override;
    void Supprimer(uint32_t ANumeroRelationEntrepriseMetier) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};
