#pragma once
// The national administration's pupils of each group, matched by pupil and group.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"

class TFusionRelationGroupeEleveGEP
    : public TFusionTable<TypeRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP> {
public:
    explicit TFusionRelationGroupeEleveGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationGroupeEleveGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
