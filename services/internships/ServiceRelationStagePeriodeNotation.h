#pragma once
// The grading periods whose report cards mention an internship, each once. The first link of a
// pupil's internship to a period switches on the internship parts of the report-card layout that
// applies to him then, when none of them was shown.

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceRelationStagePeriodeNotation : public TServiceBrivel,
                                             public virtual IServiceRelationStagePeriodeNotation {
    TLX_CLASS(TServiceRelationStagePeriodeNotation, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationStagePeriodeNotation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationStagePeriodeNotation& ARelationStagePeriodeNotation,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroStage, uint32_t ANumeroPeriodeNotation, uint32_t& ANumeroCree) override;
    void CreerTableau(std::span<const uint32_t> ATableauNumeroStage,
                      std::span<const uint32_t> ATableauPeriodesNotation,
                      TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationStagePeriodeNotation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsStagePeriodeNotation,
                                       TypeOptionOperationTableau AOption) override;
};
