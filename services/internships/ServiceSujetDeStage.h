#pragma once
// The subjects of internships; deleting one deletes its internship offers and its internships.

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceSujetDeStage : public TServiceBrivel, public virtual IServiceSujetDeStage {
    TLX_CLASS(TServiceSujetDeStage, TServiceBrivel)
    TLX_INTERFACES(IServiceSujetDeStage)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSujetDeStage& ASujetDeStage, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroSujetDeStage, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroSujetDeStage) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSujetsDeStage,
                                       TypeOptionOperationTableau AOption) override;
};
