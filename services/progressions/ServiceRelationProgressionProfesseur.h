#pragma once
// The teachers who share a progression, each once.

#include "declarations/lessonbook/ServicesProgressions.h"
#include "services/ServiceBrivel.h"

class TServiceRelationProgressionProfesseur : public TServiceBrivel,
                                              public virtual IServiceRelationProgressionProfesseur {
    TLX_CLASS(TServiceRelationProgressionProfesseur, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationProgressionProfesseur)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationProgressionProfesseur) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsProgressionProfesseur,
                                       TypeOptionOperationTableau AOption) override;
};
