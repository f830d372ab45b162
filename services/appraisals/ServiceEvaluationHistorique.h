#pragma once
// The competence evaluations of past years, kept with the person who made them: an inspector,
// a staff member, a teacher, or the historical copy of a teacher or staff member who left
// (tGI_Administratif names no one's table).

#include "declarations/assessment/ServicesHistoriques.h"
#include "services/ServiceBrivel.h"

class TServiceEvaluationHistorique : public TServiceBrivel, public virtual IServiceEvaluationHistorique {
    TLX_CLASS(TServiceEvaluationHistorique, TServiceBrivel)
    TLX_INTERFACES(IServiceEvaluationHistorique)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeEvaluationHistorique& AEvaluationHistorique, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroEvaluationHistorique,
                           TypeEvaluationHistorique& AEvaluationHistorique) override;
    void ModifierNumeroIndividu(uint32_t ANumeroEvaluationHistorique, uint32_t ANumeroIndividu,
                                TypeGenreIndividu AGenreIndividu) override;
    ComPtr<IResultat> ModifierNumeroIndividuTableau(std::span<const uint32_t> ATableauEvaluationHistorique,
                                                    uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
                                                    TypeOptionOperationTableau AOption) override;
    // The evaluation's links to sub-items go first, through their service.
    void Supprimer(uint32_t ANumeroEvaluationHistorique) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEvaluationsHistoriques,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The evaluators' tables in the genre's order (none for tGI_Administratif).
    std::vector<TXiClientServeur_*> TablesDesIndividus() const;
};
