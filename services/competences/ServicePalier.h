#pragma once
// The stages of the competence framework. A stage asked for the rank of another takes it by an
// exchange, the other taking its former rank; deleting a stage takes its pillar links,
// elements, class links, pupils' validations and brevet information with it. Stages are never
// renumbered.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServicePalier : public TServiceBrivel, public virtual IServicePalier {
    TLX_CLASS(TServicePalier, TServiceBrivel)
    TLX_INTERFACES(IServicePalier)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypePalier& APalier, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, const String& ACode, int32_t AOrdre,
               const String& AEquivalenceCadreEuropeen, bool ADepuisXML, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroPalier, TypePalier& APalier) override;
    void ModifierLibelle(uint32_t ANumeroPalier, const String& ALibelle) override;
    void ModifierCode(uint32_t ANumeroPalier, const String& ACode) override;
    void ModifierEquivalenceCadreEuropeen(uint32_t ANumeroPalier,
                                          const String& AEquivalenceCadreEuropeen) override;
    void EchangerOrdre(uint32_t ANumeroPalierA, uint32_t ANumeroPalierB) override;
    void Supprimer(uint32_t ANumeroPalier) override;
    ComPtr<IResultat>
    SupprimerTableauPiliersDeCompetence(std::span<const uint32_t> ATableauPiliersDeCompetence,
                                        TypeOptionOperationTableau AOption) override;

private:
    // The rank a stage waits on during an exchange.
    static constexpr int32_t OrdreTemporaire = -1;
    template <class F>
    void ModifierChamp(uint32_t ANumero, F&& AChangement);
};
