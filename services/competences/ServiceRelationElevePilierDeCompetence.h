#pragma once
// The pupils' validations of a pillar at a stage: made and removed mostly as the pupils' classes,
// their teaching services and the subjects' modern-language flag change, each creation keeping
// the pupil's brevet record of the stage in step; a deletion takes the element, competence and
// sub-item results that hang from the validation with it.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

#include <vector>

class TServiceRelationElevePilierDeCompetence : public TServiceBrivel,
                                                public virtual IServiceRelationElevePilierDeCompetence {
    TLX_CLASS(TServiceRelationElevePilierDeCompetence, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationElevePilierDeCompetence)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // Stored as given, without checks and without the brevet record.
    void CreerSurModele(TypeRelationElevePilierDeCompetence& ARelation, uint32_t& ANumeroCree) override;
    // The pupil, pillar and stage must exist (0 refused), the service is 0 or exists.
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
               uint32_t ANumeroService, uint32_t& ANumeroCree) override;
    void ModifierService(uint32_t ANumeroRelation, uint32_t ANumeroService) override;
    void ModifierNiveauDAcquisition(uint32_t ANumeroRelation, uint32_t ANumeroNiveauDAcquisition) override;
    ComPtr<IResultat> ModifierNiveauDAcquisitionTableau(std::span<const uint32_t> ATableauRelations,
                                                        uint32_t ANumeroNiveauDAcquisition,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(uint32_t ANumeroEleve, uint32_t ANumeroNouvelleClasse,
                                                                 uint32_t ANumeroAncienneClasse) override;
    void ModifierObservation(uint32_t ANumeroRelation, const String& AObservation) override;
    void ModifierDate(uint32_t ANumeroRelation, const TDateTime& ADate) override;
    ComPtr<IResultat> ModifierDateTableau(std::span<const uint32_t> ATableauRelations, const TDateTime& ADate,
                                          TypeOptionOperationTableau AOption) override;
    void AjouterLVE(uint32_t ANumeroEleve) override;
    void AjouterLVESurChangementStickerLVE(uint32_t ANumeroMatiere, bool AAncienneValeurLVE,
                                           bool ANouvelleValeurLVE) override;
    void Supprimer(uint32_t ANumeroRelation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The teaching services that give the pupil validations of the pillar: for the modern-language
    // pillar his subject services of a modern language over the year, for any other a single 0.
    std::vector<uint32_t> ServicesDeLElevePourLePilier(uint32_t APilier, uint32_t AEleve);
    // Creer unless the pupil already has that validation.
    void CreerSiAbsente(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService);
    // For each teaching service of the pupil for the pillar, the validation at the stage.
    void CreerPourLesServicesDeLEleve(uint32_t AEleve, uint32_t APilier, uint32_t APalier);
    // The pupil's validations of the pillar-stage links, each link read when it still exists.
    void CreerPourLesLiensPalierPilier(uint32_t AEleve, const std::vector<uint32_t>& ALiens);
    // A level, an observation or results hanging from it (the brevet record naming it does not
    // count: every validation made by Creer has one).
    bool EnUsage(uint32_t AValidation);
    void AjouterLVEDesClassesDeLaMatiere(uint32_t AMatiere);
    void RetirerLVEDeLaMatiere(uint32_t AMatiere);
    // The pillar-stage links of the class, in their order.
    std::vector<uint32_t> LiensPalierPilierDeLaClasse(uint32_t AClasse);
    void Modifier(uint32_t ANumeroRelation, const std::function<void(TypeRelationElevePilierDeCompetence&)>& AChangement);
};
