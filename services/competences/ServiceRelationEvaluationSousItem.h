#pragma once
// What an evaluation (of this year or kept from a past one) evaluates: one link per sub-item or
// competence. A link made for an evaluation of this year acquired by default gives the pupils of
// its class or group the acquired level on it; a deletion takes the link's results with it.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceRelationEvaluationSousItem : public TServiceBrivel, public virtual IServiceRelationEvaluationSousItem {
    TLX_CLASS(TServiceRelationEvaluationSousItem, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationEvaluationSousItem)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerAvecSousItem(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation, uint32_t ANumeroSousItem,
                           uint32_t& ANumeroCree) override;
    void CreerAvecCompetence(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation,
                             uint32_t ANumeroCompetence, uint32_t& ANumeroCree) override;
    void CreerListe(const TTypeRelationEvaluationSousItemDynArray& ATableau) override;
    // The results at the acquired level that the pupils concerned lack, on the link given or, for
    // 0, on every link of the evaluation; nothing unless the evaluation is of this year and
    // acquired by default. Existing results stay as they are.
    void PostTraitementSurAcquisParDefaut(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation,
                                          uint32_t ANumeroRelationESI) override;
    void Supprimer(uint32_t ANumeroRelation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption) override;

private:
    // The record created, then its default results.
    uint32_t CreerLien(TypeRelationEvaluationSousItem ALien);
    // Today's date, within the school year.
    TDateTime AujourdhuiDansLAnnee() const;
};
