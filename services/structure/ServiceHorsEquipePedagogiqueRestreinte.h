#pragma once
// The teachers of a class's teaching team left out of its restricted team: rows made and deleted
// one by one, rewritten for a class from the teachers chosen for its restricted team, and purged
// of the teachers who no longer teach the class.

#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "services/ServiceBrivel.h"

class TServiceHorsEquipePedagogiqueRestreinte : public TServiceBrivel,
                                                public virtual IServiceHorsEquipePedagogiqueRestreinte {
    TLX_CLASS(TServiceHorsEquipePedagogiqueRestreinte, TServiceBrivel)
    TLX_INTERFACES(IServiceHorsEquipePedagogiqueRestreinte)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroHorsEquipePedagogiqueRestreinte) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauHorsEquipePedagogiqueRestreinte,
                                       TypeOptionOperationTableau AOption) override;
    void Purger() override;
    void AffecterPourClasse(uint32_t AClasse, std::span<const uint32_t> AProfsElus) override;
};
