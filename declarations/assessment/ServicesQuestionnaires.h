#pragma once
// The declarations of questionnaires (their content kept as an external file of the base), the
// content sent back to a client, and the links of a questionnaire with its respondents (pupils,
// guardians) and with what uses it (homework, assignments, competence evaluations).
// GUIDs and operation order are the wire contract.

#include "declarations/ServiceBrv.h"
#include "data/settings/FluxSerialisable.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/questionnaires/TableBrv_Questionnaire.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireExploitant.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireRepondant.h"

#include <span>

TLX_SERVICE(IServiceQuestionnaire, "{5E8514B0-81BC-4BAE-A082-83E803905CFF}",
    (void, Creer, (Const, String, ALibelle), (Entree, TypeGenreProprietaireQuestionnaire, AGenreProprietaire),
        (Entree, uint32_t, ANumeroProprietaire), (Const, TFluxSerialisable*, AStream),
        (Entree, int32_t, ANombreDeQuestions), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroQuestionnaire), (Var, TypeQuestionnaire, AQuestionnaire)),
    (void, ModifierContenuSurLeServeur, (Entree, uint32_t, ANumeroQuestionnaire), (Const, TFluxSerialisable*, AStream),
        (Entree, int32_t, ANombreDeQuestions)),
    (void, Supprimer, (Entree, uint32_t, ANumeroQuestionnaire)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauQuestionnaires),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, RepondreALaQuestion, (Entree, uint32_t, ANumeroQuestionnaire),
        (Entree, TypeGenreRepondantQuestionnaire, AGenreRepondant), (Entree, uint32_t, ANumeroRepondant),
        (Entree, uint32_t, APositionQuestion), (Const, TypeDuree, ADureeReponse), (Const, String, AReponse)),
    (void, CloturerPourRepondant, (Entree, uint32_t, ANumeroRelationRepondant),
        (Entree, TypeEtatQuestionnairePourRepondant, AEtatQuestionnaire)),
    (void, AttribuerUneNoteAuRepondantPourLeDevoir, (Entree, uint32_t, ANumeroRelationRepondant),
        (Entree, uint32_t, ANumeroDevoir), (Entree, bool, AMettreAJourDevoir)),
    (void, RelierAUnExploitant, (Entree, uint32_t, ANumeroQuestionnaire),
        (Entree, TypeGenreExploitantQuestionnaire, AGenreExploitant), (Entree, uint32_t, ANumeroExploitant)),
    (void, DetacherDunExploitant, (Entree, uint32_t, ANumeroQuestionnaire),
        (Entree, TypeGenreExploitantQuestionnaire, AGenreExploitant), (Entree, uint32_t, ANumeroExploitant)))
TLX_GETTER_SERVICE(Questionnaire)

TLX_SERVICE(IServiceQuestionnaireServeur, "{E9078B55-820D-47D5-959B-0D0C98BAC395}",
    (void, RecupererContenuSurLeClient, (Entree, uint32_t, ANumeroQuestionnaire),
        (Sortie, TFluxSerialisable*, AStream)))
TLX_GETTER_SERVICE(QuestionnaireServeur)

TLX_SERVICE(IServiceRelationQuestionnaireExploitant, "{F15945E3-169E-49BB-B09D-11E35416AB97}",
    (void, CreerSurModele, (Var, TypeRelationQuestionnaireExploitant, ARelation), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationQuestionnaireExploitant)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationQuestionnaireExploitant)

TLX_SERVICE(IServiceRelationQuestionnaireRepondant, "{68409FEE-8C27-4AA2-AA90-E11533E2AFD8}",
    (void, CreerSurModele, (Var, TypeRelationQuestionnaireRepondant, ARelation), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationQuestionnaireRepondant)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationQuestionnaireRepondant)
