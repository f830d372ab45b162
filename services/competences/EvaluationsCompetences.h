#pragma once
// What the deletions of the competence framework ask of the services of evaluations, their
// item links and results, of the pupils' element validations and of the items' and sub-items'
// links to the school levels (with their staff and teacher links): each row goes through its
// owner's array deletion, so that its own dependants follow and a refusal rolls the whole
// operation back. A deletion that meets no such row calls nobody.

#include "services/ServiceBrivel.h"

#include <cstdint>
#include <vector>

class TEvaluationsCompetences {
public:
    // The evaluation links of an item or a sub-item deleted, then the evaluations (current and
    // past) they belonged to that are left without any link.
    static void SupprimerLiensEvaluation(const TServiceBrivel& AService, const std::vector<uint32_t>& ALiens);
    // The past evaluations' links on the pillar at the stage on which a pupil of the class has a
    // result: a link that serves no other class goes (with its evaluation when left empty), on a
    // link that other classes share only this class's pupils' results go.
    static void SupprimerEvaluationsHistoriquesDeLaClasse(const TServiceBrivel& AService, uint32_t AClasse,
                                                          uint32_t APilier, uint32_t APalier);
    // The pupils' results on evaluations deleted.
    static void SupprimerResultatsEvaluation(const TServiceBrivel& AService, const std::vector<uint32_t>& AResultats,
                                             TypeOptionOperationTableau AOption);
    // The pupils' element validations deleted.
    static void SupprimerValidationsElements(const TServiceBrivel& AService,
                                             const std::vector<uint32_t>& AValidations,
                                             TypeOptionOperationTableau AOption);

    // The item's (the sub-item's) links to the school levels deleted, the staff and teacher links
    // that hang from them first: the item cannot go while they name it.
    static void SupprimerLiensNiveauDeLItem(const TServiceBrivel& AService, uint32_t AItem);
    static void SupprimerLiensNiveauDuSousItem(const TServiceBrivel& AService, uint32_t ASousItem);

private:
    // The rows of ATable that name one of the level links ALiens of ALiensTable.
    static std::vector<uint32_t> LiensDesLiensNiveau(TXiClientServeur_* ALiensTable,
                                                     const std::vector<uint32_t>& ALiens,
                                                     TXiClientServeur_* ATable);
    // The noted evaluations of that kind left without any link, deleted by their service.
    static void SupprimerEvaluationsSansLien(const TServiceBrivel& AService, TypeGenreEvaluation AGenre,
                                             const std::vector<uint32_t>& AEvaluations);
};
