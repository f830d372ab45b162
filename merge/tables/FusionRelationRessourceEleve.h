#pragma once
// Pupils' memberships of classes, groups and class parts over dates. A membership the
// destination already has for the resource and the pupil is met; a new one is written through
// the destination's pupil-resource service, which keeps the pupil's other memberships in
// order, after its checks: a pupil who already belongs to a class over the dates is not put in
// another, and a class part must accept the pupil. Group memberships are never written here
// (the service writes them with the parts). In a period merge, memberships of a class part
// whose pupils change during the year are cut to the period's dates, and left out outside it.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

class TFusionRelationRessourceEleve
    : public TFusionTable<TypeRelationRessourceEleve, TXiRelationRessourceEleve> {
public:
    explicit TFusionRelationRessourceEleve(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationRessourceEleve& AArticle,
                              ComPtr<IErreur>& AErreur) override;

private:
    // The destination's membership of the resource and the pupil that stands for ARelation
    // (the first by end date; for a part of changing pupils, one that has begun by its start);
    // 0 when none.
    uint32_t ChercherExistante(const TypeRelationRessourceEleve& ARelation, bool AGaev);
    // The destination's checks before a new membership is written.
    bool EstAcceptee(const TypeRelationRessourceEleve& ARelation, bool AGaev);
    // Writes the membership through the service; a refusal is absorbed.
    void Ecrire(const TypeRelationRessourceEleve& ARelation);
};
