#pragma once
// The items (competences) of the framework, ranked 1, 2, 3... within their element. Deleting an
// item takes its sub-items, the pupils' validations of it and its evaluation links; moving an
// item to an element of another pillar moves each pupil's validation of it to the pupil's
// validation of the new pillar and stage.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceCompetence : public TServiceBrivel, public virtual IServiceCompetence {
    TLX_CLASS(TServiceCompetence, TServiceBrivel)
    TLX_INTERFACES(IServiceCompetence)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeCompetence& ACompetence, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre, const String& ALibelle,
               const String& AIdCompetence, bool ADepuisXML, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroCompetence, TypeCompetence& ACompetence) override;
    void ModifierCode(uint32_t ANumeroCompetence, const String& ACode) override;
    void ModifierTexteLibelle(uint32_t ANumeroCompetence, const String& ALibelle) override;
    void EchangerOrdre(uint32_t ANumeroCompetenceA, uint32_t ANumeroCompetenceB) override;
    void Supprimer(uint32_t ANumeroCompetence) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCompetences,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierChamp(uint32_t ANumero, F&& AChangement);
    // Each pupil's validation of the item hung from the pupil's validation of the pillar and
    // stage, made with the former one's level when missing.
    void DeplacerValidations(uint32_t ACompetence, uint32_t APilier, uint32_t APalier);
};
