#pragma once
// What the deletions of the competence framework ask of the services of evaluations, their
// links and results, and of the pupils' element validations. Those services are not served by
// this server yet: a deletion that meets such rows refuses as the typed getter refuses a
// provider missing from the base's list ("Service non recensé" and the provider's GUID), and the
// whole operation rolls back; a deletion that meets none calls nobody.

#include "services/ServiceBrivel.h"

#include <cstdint>
#include <vector>

class TEvaluationsCompetences {
public:
    static constexpr TGUID IIDRelationEvaluationSousItem =
        TGUID::Parse("{78F46208-22FE-4B0D-8C23-C12A9EDA154C}");
    static constexpr TGUID IIDRelationEvaluationEleve =
        TGUID::Parse("{7C72B8D3-0597-4A80-9FF9-3D9C9763192A}");
    static constexpr TGUID IIDRelationEleveElementPilier =
        TGUID::Parse("{8D049E8D-1408-46D4-9AE5-B4E500A2BF31}");

    // The evaluation links of an item or a sub-item deleted, with the evaluations (current and
    // past) left about nothing.
    static void SupprimerLiensEvaluation(const std::vector<uint32_t>& ALiens);
    // The pupils' results on evaluations deleted.
    static void SupprimerResultatsEvaluation(const std::vector<uint32_t>& AResultats);
    // The pupils' element validations deleted.
    static void SupprimerValidationsElements(const std::vector<uint32_t>& AValidations);
};
