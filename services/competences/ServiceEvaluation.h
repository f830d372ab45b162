#pragma once
// The competence evaluations: made by a teacher for a teaching service or by a staff member for a
// class or a group, each with a GUID unique in the table. One acquired by default gives every
// pupil concerned the acquired level on what it evaluates; a deletion takes its links and their
// results with it.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceEvaluation : public TServiceBrivel, public virtual IServiceEvaluation {
    TLX_CLASS(TServiceEvaluation, TServiceBrivel)
    TLX_INTERFACES(IServiceEvaluation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // Stored as given.
    void CreerSurModele(TypeEvaluation& AEvaluation, uint32_t& ANumeroCree) override;
    void CreerDeProfesseur(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu, uint32_t ANumeroService,
                           const String& ALibelle, uint32_t& ANumeroCree) override;
    void CreerDePersonnel(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                          TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                          const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroEvaluation, const String& ALibelle) override;
    void ModifierDescriptif(uint32_t ANumeroEvaluation, const String& ADescriptif) override;
    void ModifierDateValidation(uint32_t ANumeroEvaluation, const TDateTime& ADateValidation) override;
    void ModifierAcquiseParDefaut(uint32_t ANumeroEvaluation, bool AAcquiseParDefaut) override;
    // Only a staff member's evaluation takes the service; any other stays as it is.
    void ModifierServiceLVE(uint32_t ANumeroEvaluation, uint32_t ANumeroServiceLVE) override;
    void ModifierDatePublication(uint32_t ANumeroEvaluation, const TDateTime& ADatePublication) override;
    void ModifierPrive(uint32_t ANumeroEvaluation, bool APrive) override;
    void Supprimer(uint32_t ANumeroEvaluation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEvaluations,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The default record with the fields AValeurs sets and a GUID no other evaluation holds.
    uint32_t CreerAvecGUIDUnique(const std::function<void(TypeEvaluation&)>& AValeurs);
    void Modifier(uint32_t ANumeroEvaluation, const std::function<void(TypeEvaluation&)>& AChangement);
};
