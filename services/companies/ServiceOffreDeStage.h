#pragma once
// The internship offers of companies. A change of an offer's topic passes to the internships
// made from it; deleting an offer leaves those internships in place, without offer.

#include "declarations/internships/ServicesEntreprises.h"
#include "services/ServiceBrivel.h"

#include <functional>

class TServiceOffreDeStage : public TServiceBrivel, public virtual IServiceOffreDeStage {
    TLX_CLASS(TServiceOffreDeStage, TServiceBrivel)
    TLX_INTERFACES(IServiceOffreDeStage)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeOffreDeStage& AOffreDeStage, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEntreprise, uint32_t ANumeroTypeDeStage, uint32_t ANumeroSujetDeStage,
               uint32_t& ANumeroCree) override;
    void ModifierSujetDeStage(uint32_t ANumeroOffreDeStage, uint32_t ANumeroSujetDeStage) override;
    void ModifierSujetDetaille(uint32_t ANumeroOffreDeStage, const String& ASujetDetaille) override;
    void ModifierCommentaire(uint32_t ANumeroOffreDeStage, const String& ACommentaire) override;
    void ModifierTypeDeStage(uint32_t ANumeroOffreDeStage, uint32_t ANumeroTypeDeStage) override;
    void ModifierNombre(uint32_t ANumeroOffreDeStage, int32_t ANombre) override;
    void Supprimer(uint32_t ANumeroOffreDeStage) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauOffresDeStage,
                                       TypeOptionOperationTableau AOption) override;

private:
    void Changer(uint32_t ANumeroOffreDeStage, const std::function<void(TypeOffreDeStage&)>& AChangement);
};
