#pragma once
// The professional domains companies belong to, one per label. Deleting a domain leaves its
// companies without one, through the companies' service.

#include "declarations/internships/ServicesEntreprises.h"
#include "services/ServiceBrivel.h"

class TServiceDomaineProfessionnel : public TServiceBrivel, public virtual IServiceDomaineProfessionnel {
    TLX_CLASS(TServiceDomaineProfessionnel, TServiceBrivel)
    TLX_INTERFACES(IServiceDomaineProfessionnel)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeDomaineProfessionnel& ADomaineProfessionnel, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroDomaineProfessionnel, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroDomaineProfessionnel) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDomainesProfessionnel,
                                       TypeOptionOperationTableau AOption) override;
};
