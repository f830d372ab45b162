#pragma once
// The links of a questionnaire with its respondents (pupils, guardians) and their answers, kept
// as they are given; a deletion is refused for the table's default article.

#include "declarations/assessment/ServicesQuestionnaires.h"
#include "services/ServiceBrivel.h"

class TServiceRelationQuestionnaireRepondant : public TServiceBrivel,
                                               public virtual IServiceRelationQuestionnaireRepondant {
    TLX_CLASS(TServiceRelationQuestionnaireRepondant, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationQuestionnaireRepondant)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationQuestionnaireRepondant& ARelation, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationQuestionnaireRepondant) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};
