#pragma once
// The kinds of internship. The predefined kinds are protected; deleting a kind deletes its
// sessions and its internship offers.

#include "declarations/internships/ServicesStages.h"
#include "services/ServiceBrivel.h"

class TServiceTypeDeStage : public TServiceBrivel, public virtual IServiceTypeDeStage {
    TLX_CLASS(TServiceTypeDeStage, TServiceBrivel)
    TLX_INTERFACES(IServiceTypeDeStage)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeTypeDeStage& ATypeDeStage, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroTypeDeStage, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroTypeDeStage) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauTypesDeStage,
                                       TypeOptionOperationTableau AOption) override;
};
