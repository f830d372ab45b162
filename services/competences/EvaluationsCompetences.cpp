#include "services/competences/EvaluationsCompetences.h"

#include "services/people/ServicesPersonnes.h"

void TEvaluationsCompetences::SupprimerLiensEvaluation(const std::vector<uint32_t>& ALiens) {
    if (!ALiens.empty()) LeverServiceNonRecense(IIDRelationEvaluationSousItem);
}

void TEvaluationsCompetences::SupprimerResultatsEvaluation(const std::vector<uint32_t>& AResultats) {
    if (!AResultats.empty()) LeverServiceNonRecense(IIDRelationEvaluationEleve);
}

void TEvaluationsCompetences::SupprimerValidationsElements(const std::vector<uint32_t>& AValidations) {
    if (!AValidations.empty()) LeverServiceNonRecense(IIDRelationEleveElementPilier);
}
