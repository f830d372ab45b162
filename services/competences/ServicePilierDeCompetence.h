#pragma once
// The competence pillars. A numbered pillar has a rank of 1 or more (-99 keeps one out of the
// numbering); deleting a pillar takes its class links, pupils' validations, elements and stage
// links with it, detaches the subject groups tied to it and renumbers the numbered pillars left.

#include "declarations/assessment/ServicesEvaluation.h"
#include "services/ServiceBrivel.h"

class TServicePilierDeCompetence : public TServiceBrivel, public virtual IServicePilierDeCompetence {
    TLX_CLASS(TServicePilierDeCompetence, TServiceBrivel)
    TLX_INTERFACES(IServicePilierDeCompetence)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The rank kept out of the numbering.
    static constexpr int32_t OrdreHorsNumerotation = -99;

    void CreerSurModele(TypePilierDeCompetence& APilierDeCompetence, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, const String& ALibelleCourt, const String& ACode, int32_t AOrdre,
               TypeOrigineCreationPilier AOrigineCreation, bool ADepuisXML, uint32_t& ANumeroCree) override;
    void ModifierCode(uint32_t ANumeroPilierDeCompetence, const String& ACode) override;
    void ModifierLibelle(uint32_t ANumeroPilierDeCompetence, const String& ALibelle) override;
    void ModifierLibelleCourt(uint32_t ANumeroPilierDeCompetence, const String& ALibelleCourt) override;
    void ModifierOrdre(uint32_t ANumeroPilierDeCompetence, int32_t AOrdre) override;
    void EchangerOrdre(uint32_t ANumeroPilierA, uint32_t ANumeroPilierB) override;
    void Supprimer(uint32_t ANumeroPilierDeCompetence) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPiliersDeCompetence,
                                       TypeOptionOperationTableau AOption) override;

private:
    // EOrdrePlusPetitQueUn for a rank below 1 other than -99, and a bad origin, before anything
    // is written.
    static void VerifierCreation(int32_t AOrdre, TypeOrigineCreationPilier AOrigine);
    template <class F>
    void Modifier(uint32_t ANumero, F&& AChangement);
};
