#pragma once
// The referent teachers of an internship, ranked in the order they were added (a deletion leaves
// the other ranks as they are), with their appraisal.

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceRelationStageProfesseur : public TServiceBrivel,
                                        public virtual IServiceRelationStageProfesseur {
    TLX_CLASS(TServiceRelationStageProfesseur, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationStageProfesseur)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroStage, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
    void ModifierOrdreHierarchique(uint32_t ANumeroRelationStageProfesseur,
                                   int32_t AOrdreHierarchique) override;
    void ModifierAppreciation(uint32_t ANumeroRelationStageProfesseur, const String& AAppreciation) override;
    void Supprimer(uint32_t ANumeroRelationStageProfesseur) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsStageProfesseur,
                                       TypeOptionOperationTableau AOption) override;
};
