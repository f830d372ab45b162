#pragma once
// The partitions of a class: plain ones and the doubling of a class into two halves, their name,
// colour, generation kind and GAEV flag, the alternating colours of the partitions of a class that
// hold parts, and the deletion of a partition with its parts.

#include "declarations/classes/ServicesClasses.h"
#include "services/ServiceBrivel.h"

class TServicePartition : public TServiceBrivel, public virtual IServicePartition {
    TLX_CLASS(TServicePartition, TServiceBrivel)
    TLX_INTERFACES(IServicePartition)
public:
    // The two colours the partitions holding parts take in turn, by name.
    static constexpr TColor CouleurPaire = 0x800080;
    static constexpr TColor CouleurImpaire = 0xFFFF80;

    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, uint32_t ANumeroClasse, TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
               bool AGAEV, uint32_t& ANumeroCree) override;
    void CreerDedoublement(uint32_t ANoClasse, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroPartition, const String& ANom) override;
    void ModifierCouleurParties(uint32_t ANumeroPartition, TColor ACouleurParties) override;
    void ModifierGenerationAutomatique(uint32_t ANumeroPartition,
                                       TypeGenreGenerationAutomatiquePartie AGenerationAutomatique) override;
    void ModifierGAEV(uint32_t ANumeroPartition, bool AGAEV) override;
    void MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) override;
    void Supprimer(uint32_t ANumeroPartition, bool AGestionParEleve) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPartitions, bool AGestionParEleve,
                                       TypeOptionOperationTableau AOption) override;

private:
    void ModifierChamp(uint32_t ANumeroPartition, const std::function<void(TypePartition&)>& AChangement);
};
