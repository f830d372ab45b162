#pragma once
// A pupil's national-diploma record at a stage of the competence framework: the validation of
// the modern-language pillar (none allowed), the regional-language result, the head's opinion,
// the common-core level and the date of its certificate. The array setters answer a
// partial-modification result and reach the clients as one commit.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceInfosBrevetEleve : public TServiceBrivel, public virtual IServiceInfosBrevetEleve {
    TLX_CLASS(TServiceInfosBrevetEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceInfosBrevetEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInfosBrevetEleve& AInfosBrevetEleve, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier, uint32_t ANumeroRelationElevePilier,
               uint32_t& ANumeroCree) override;
    void ModifierRelationElevePilier(uint32_t ANumeroInfosBrevetEleve,
                                     uint32_t ANumeroRelationElevePilier) override;
    void ModifierEvaluationA2LangueRegionale(uint32_t ANumeroInfosBrevetEleve,
                                             uint32_t AEvaluationA2LangueRegionale) override;
    void ModifierAvisChefDEtablissement(uint32_t ANumeroInfosBrevetEleve,
                                        uint32_t ANumeroAvisChefDEtablissement) override;
    void ModifierNiveauDAcquisitionSocle(uint32_t ANumeroInfosBrevetEleve,
                                         uint32_t ANumeroNiveauDAcquisitionSocle) override;
    ComPtr<IResultat> ModifierNiveauDAcquisitionSocleTableau(std::span<const uint32_t> ATableauInfosBrevet,
                                                             uint32_t ANumeroNiveauDAcquisitionSocle,
                                                             TypeOptionOperationTableau AOption) override;
    void ModifierDateAttestationSocle(uint32_t ANumeroInfosBrevetEleve,
                                      const TDateTime& ADateAttestationSocle) override;
    ComPtr<IResultat> ModifierDateAttestationSocleTableau(std::span<const uint32_t> ATableauInfosBrevet,
                                                          const TDateTime& ADateAttestationSocle,
                                                          TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroInfosBrevetEleve) override;

private:
    // The record, allowed to change, changed by AChangement.
    template <class F>
    void ModifierAutorise(uint32_t ANumero, F&& AChangement);
};
