#pragma once
// The levels a teacher teaches: one link per teacher and level; a link the destination already
// holds keeps its order, class counts and duration.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"

class TFusionRelationProfNiveau : public TFusionTable<TypeRelationProfNiveau, TXiRelationProfNiveau> {
public:
    explicit TFusionRelationProfNiveau(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationProfNiveau& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
