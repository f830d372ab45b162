#pragma once
// A pupil's results on competences, under one of his pillar validations, with the person who gave
// them and the day their level was last set. A result's competence must belong to the pillar of
// its validation when it is made one at a time.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceRelationEleveCompetence : public TServiceBrivel, public virtual IServiceRelationEleveCompetence {
    TLX_CLASS(TServiceRelationEleveCompetence, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationEleveCompetence)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationEleveCompetence& ARelation, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroCompetence, uint32_t ANumeroRelationElevePilier,
               const TDateTime& ADateEvaluation, uint32_t ANumeroNiveauDAcquisition, bool AImportee,
               TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu, uint32_t& ANumeroCree) override;
    void ModifierNiveauDAcquisition(uint32_t ANumeroRelation, uint32_t ANumeroNiveauDAcquisition) override;
    ComPtr<IResultat> ModifierNiveauDAcquisitionTableau(std::span<const uint32_t> ATableau,
                                                        uint32_t ANumeroNiveauDAcquisition,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierDateEvaluation(uint32_t ANumeroRelation, const TDateTime& ADateEvaluation) override;
    ComPtr<IResultat> ModifierDateEvaluationTableau(std::span<const uint32_t> ATableau, const TDateTime& ADateEvaluation,
                                                    TypeOptionOperationTableau AOption) override;
    void ModifierDonneeImportee(uint32_t ANumeroRelation, bool AImportee) override;
    void ModifierIndividu(uint32_t ANumeroRelation, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu) override;
    ComPtr<IResultat> ModifierIndividuTableau(std::span<const uint32_t> ATableau, TypeGenreIndividu AGenreIndividu,
                                              uint32_t ANumeroIndividu, TypeOptionOperationTableau AOption) override;
    void ModifierNumeroRelElevePilier(uint32_t ANumeroRelation, uint32_t ANumeroRelationElevePilier) override;
    // The pupil, competence and validation of each record must exist; the pillar is not compared.
    void CreerListe(const TTypeRelationEleveCompetenceDynArray& ATableau) override;
    void Supprimer(uint32_t ANumeroRelation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption) override;

private:
    void VerifierReferences(const TypeRelationEleveCompetence& ARelation);
    // "Erreur logique metier" when the competence lies in another pillar than the validation.
    void VerifierPilier(const TypeRelationEleveCompetence& ARelation);
    void Modifier(uint32_t ANumeroRelation, bool AVerifier,
                  const std::function<void(TypeRelationEleveCompetence&)>& AChangement);
    ComPtr<IResultat> Tableau(bool ASuppression, std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
};
