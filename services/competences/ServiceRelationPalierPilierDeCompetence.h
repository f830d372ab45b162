#pragma once
// The pillars taught at each stage, with the flags that say how they are assessed there.
// Switching sub-items off deletes the sub-items of the pillar at that stage; deleting a link
// takes the class links and the elements of the pillar at that stage with it.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceRelationPalierPilierDeCompetence : public TServiceBrivel,
                                                 public virtual IServiceRelationPalierPilierDeCompetence {
    TLX_CLASS(TServiceRelationPalierPilierDeCompetence, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationPalierPilierDeCompetence)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroPalier, uint32_t ANumeroPilierDeCompetence, bool ALectureSeule,
               bool AAvecSousItems, bool AAvecValidationDomaine, const String& AReferenceBO, bool ADepuisXML,
               const String& AIdLPC, const String& ACodeNOTANET, int32_t AOrdreDansPalier,
               uint32_t& ANumeroCree) override;
    void ModifierAvecSousItems(uint32_t ANumeroRelationPalierPilierDeCompetence,
                               bool AAvecSousItems) override;
    void ModifierAvecValidationDomaine(uint32_t ANumeroRelationPalierPilierDeCompetence,
                                       bool AAvecValidationDomaine) override;
    void ModifierLectureSeule(uint32_t ANumeroRelationPalierPilierDeCompetence, bool ALectureSeule) override;
    void EchangerOrdreDansPalier(uint32_t ANumeroRelationA, uint32_t ANumeroRelationB) override;
    // The information-technology pillar read again from the competence reference file, down to
    // its sub-items; EExceptionArticleInexistant when the base has no such pillar.
    void RechargerSousItemsDepuisXML() override;
    void Supprimer(uint32_t ANumeroRelationPalierPilierDeCompetence) override;
    void Modifier(uint32_t ANumeroRelationPalierPilierDeCompetence,
                  TypeRelationPalierPilierDeCompetence& ARelationPalierPilierDeCompetence) override;

private:
    template <class F>
    void ModifierChamp(uint32_t ANumero, F&& AChangement);
};
