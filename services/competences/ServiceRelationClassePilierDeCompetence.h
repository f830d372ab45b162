#pragma once
// The pillars a class is assessed on at a stage. Creating a link gives every pupil of the class
// over the school year a validation of the pillar at that stage (one per modern-language
// service for the modern-language pillar); deleting it takes the pupils' validations and the
// class's evaluations of that pillar and stage with it.

#include "declarations/assessment/ServicesEvaluation.h"
#include "services/ServiceBrivel.h"

class TServiceRelationClassePilierDeCompetence : public TServiceBrivel,
                                                 public virtual IServiceRelationClassePilierDeCompetence {
    TLX_CLASS(TServiceRelationClassePilierDeCompetence, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationClassePilierDeCompetence)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroClasse, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
               uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationClassePilierDeCompetence) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsClassePilierDeCompetence,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The pupils of the class over the school year.
    std::vector<uint32_t> ElevesDeLaClasse(uint32_t AClasse) const;
};
