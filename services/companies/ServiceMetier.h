#pragma once
// The trades companies practise, one per label. Deleting a trade deletes the company-trade links
// that name it; the companies keep their other trades.

#include "declarations/internships/ServicesEntreprises.h"
#include "services/ServiceBrivel.h"

class TServiceMetier : public TServiceBrivel, public virtual IServiceMetier {
    TLX_CLASS(TServiceMetier, TServiceBrivel)
    TLX_INTERFACES(IServiceMetier)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeMetier& AMetier, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroMetier, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroMetier) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMetier,
                                       TypeOptionOperationTableau AOption) override;
};
