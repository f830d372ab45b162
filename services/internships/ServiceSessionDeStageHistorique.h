#pragma once
// The internship sessions of former years, kept for the internships that name them; deleting one
// takes it off its internships (those without a session of this year go with it).

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceSessionDeStageHistorique : public TServiceBrivel,
                                         public virtual IServiceSessionDeStageHistorique {
    TLX_CLASS(TServiceSessionDeStageHistorique, TServiceBrivel)
    TLX_INTERFACES(IServiceSessionDeStageHistorique)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSessionDeStageHistorique& ASessionDeStageHistorique,
                        uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t ANumeroTypeDeStage, int32_t AAnnee,
               uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroSessionDeStageHistorique) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSessionsDeStageHistorique,
                                       TypeOptionOperationTableau AOption) override;
};
