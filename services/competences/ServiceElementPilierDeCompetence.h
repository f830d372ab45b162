#pragma once
// The elements (domains) of a pillar at a stage, ranked 1, 2, 3... within their pillar and
// stage. Deleting an element takes its items and the pupils' validations of it, and renumbers
// the elements left; moving an element to another stage keeps its rank and what hangs below.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceElementPilierDeCompetence : public TServiceBrivel,
                                          public virtual IServiceElementPilierDeCompetence {
    TLX_CLASS(TServiceElementPilierDeCompetence, TServiceBrivel)
    TLX_INTERFACES(IServiceElementPilierDeCompetence)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeElementPilierDeCompetence& AElementPilierDeCompetence,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier, int32_t AOrdre,
               const String& ALibelle, const String& ACodeReference, bool ADepuisXML,
               uint32_t& ANumeroCree) override;
    void ModifierCode(uint32_t ANumeroElementPilierDeCompetence, const String& ACode) override;
    void ModifierPalier(uint32_t ANumeroElementPilierDeCompetence, uint32_t ANumeroPalier) override;
    void ModifierLibelle(uint32_t ANumeroElementPilierDeCompetence, const String& ALibelle) override;
    void EchangerOrdre(uint32_t ANumeroElementPilierA, uint32_t ANumeroElementPilierB) override;
    void Supprimer(uint32_t ANumeroElementPilierDeCompetence) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauElementsPilierDeCompetence,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierChamp(uint32_t ANumero, F&& AChangement);
};
