#pragma once
// The components of groups (whole classes or class parts), matched by group and component; one
// that the destination's group-integrity check refuses is left out.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

class TFusionRelationGroupeComposante
    : public TFusionTable<TypeRelationGroupeComposante, TXiRelationGroupeComposante> {
public:
    explicit TFusionRelationGroupeComposante(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationGroupeComposante& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
