#pragma once
// The acquisition levels of the assessment scale. The setters change a level only while it is
// modifiable (ModifierModifiable too); deleting a level takes it out of every use first: the
// item, element and sub-item validations and the evaluation results that carry it go, the
// pillar validations and brevet information stay with no level.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceNiveauDAcquisition : public TServiceBrivel, public virtual IServiceNiveauDAcquisition {
    TLX_CLASS(TServiceNiveauDAcquisition, TServiceBrivel)
    TLX_INTERFACES(IServiceNiveauDAcquisition)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeNiveauDAcquisition& ANiveauDAcquisition, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, int32_t AOrdre, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroNiveauDAcquisition, TypeNiveauDAcquisition& ANiveauDAcquisition) override;
    void ModifierLibelle(uint32_t ANumeroNiveauDAcquisition, const String& ALibelle) override;
    void ModifierAbreviation(uint32_t ANumeroNiveauDAcquisition, const String& AAbreviation) override;
    void ModifierOrdre(uint32_t ANumeroNiveauDAcquisition, int32_t AOrdre) override;
    void ModifierCouleur(uint32_t ANumeroNiveauDAcquisition, TColor ACouleur) override;
    void ModifierActifPour(uint32_t ANumeroNiveauDAcquisition,
                           const TypeChoixValidationCompetence& AActifPour) override;
    void ModifierModifiable(uint32_t ANumeroNiveauDAcquisition, bool AModifiable) override;
    void Supprimer(uint32_t ANumeroNiveauDAcquisition) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauNiveauxDAcquisition,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierChamp(uint32_t ANumero, F&& AChangement);
};
