#pragma once
// Each pupil's result on what an evaluation evaluates: a level, a date and an observation, one per
// link and pupil.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceRelationEvaluationEleve : public TServiceBrivel, public virtual IServiceRelationEvaluationEleve {
    TLX_CLASS(TServiceRelationEvaluationEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationEvaluationEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // From the values, checked by the table's references only.
    void Creer(uint32_t ANumeroRelationEvaluationSousItem, uint32_t ANumeroEleve, uint32_t ANumeroNiveauDAcquisition,
               const TDateTime& ADateEvaluation, uint32_t& ANumeroCree) override;
    void ModifierNiveauDAcquisition(uint32_t ANumeroRelation, uint32_t ANumeroNiveauDAcquisition) override;
    ComPtr<IResultat> ModifierNiveauDAcquisitionTableau(std::span<const uint32_t> ATableau,
                                                        uint32_t ANumeroNiveauDAcquisition,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierDateEvaluation(uint32_t ANumeroRelation, const TDateTime& ADateEvaluation) override;
    ComPtr<IResultat> ModifierDateEvaluationTableau(std::span<const uint32_t> ATableau, const TDateTime& ADateEvaluation,
                                                    TypeOptionOperationTableau AOption) override;
    void ModifierObservation(uint32_t ANumeroRelation, const String& AObservation) override;
    ComPtr<IResultat> ModifierObservationTableau(std::span<const uint32_t> ATableau, const String& AObservation,
                                                 TypeOptionOperationTableau AOption) override;
    void CreerListe(const TTypeRelationEvaluationEleveDynArray& ATableau) override;
    void Supprimer(uint32_t ANumeroRelation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption) override;

private:
    void Modifier(uint32_t ANumeroRelation, const std::function<void(TypeRelationEvaluationEleve&)>& AChangement);
    ComPtr<IResultat> Tableau(bool ASuppression, std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
};
