#pragma once
// The company tutors of an internship, ranked in the order they were added (a deletion leaves
// the other ranks as they are), with their appraisal.

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceRelationStageMaitreDeStage : public TServiceBrivel,
                                           public virtual IServiceRelationStageMaitreDeStage {
    TLX_CLASS(TServiceRelationStageMaitreDeStage, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationStageMaitreDeStage)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationStageMaitreDeStage& ARelationStageMaitreDeStage,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage, uint32_t& ANumeroCree) override;
    void ModifierAppreciation(uint32_t ANumeroRelationStageMaitreDeStage,
                              const String& AAppreciation) override;
    void ModifierOrdreHierarchique(uint32_t ANumeroRelationStageMaitreDeStage,
                                   int32_t AOrdreHierarchique) override;
    void Supprimer(uint32_t ANumeroRelationStageMaitreDeStage) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsStageMaitreDeStage,
                                       TypeOptionOperationTableau AOption) override;
};
