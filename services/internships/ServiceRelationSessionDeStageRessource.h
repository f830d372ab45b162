#pragma once
// The resources (classes in practice) an internship session concerns. A link stays while an
// internship of the session in this year belongs to a pupil of its resource.

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceRelationSessionDeStageRessource : public TServiceBrivel,
                                                public virtual IServiceRelationSessionDeStageRessource {
    TLX_CLASS(TServiceRelationSessionDeStageRessource, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationSessionDeStageRessource)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationSessionDeStageRessource& ARelationSessionDeStageRessource,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroSessionDeStage, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
               uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerTableau(uint32_t ANumeroSessionDeStage, TypeGenreRessource AGenreRessource,
                                   std::span<const uint32_t> ATableauRessources,
                                   TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationSessionDeStageRessource) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsSessionDeStageRessource,
                                       TypeOptionOperationTableau AOption) override;
};
