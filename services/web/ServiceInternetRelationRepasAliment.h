#pragma once
// The foods of a meal, each once.

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetRelationRepasAliment : public TServiceBrivel,
                                             public virtual IServiceInternetRelationRepasAliment {
    TLX_CLASS(TServiceInternetRelationRepasAliment, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetRelationRepasAliment)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetRelationRepasAliment& AInternetRelationRepasAliment,
                        uint32_t& ANumeroCree) override;
    void AjouterRelationAlimentAuRepas(uint32_t ANumeroInternetAliment, uint32_t ANumeroInternetRepas,
                                       uint32_t& ANumeroCree) override;
    ComPtr<IResultat> AjouterTableauRelationAlimentAuRepas(std::span<const uint32_t> ATableauInternetAliments,
                                                           uint32_t ANumeroInternetRepas,
                                                           TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroInternetRelationRepasAliment) override;
    ComPtr<IResultat> SupprimerTableauRelationAlimentDuRepas(std::span<const uint32_t> ATableauRelations,
                                                             TypeOptionOperationTableau AOption) override;
};
