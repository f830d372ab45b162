#pragma once
// The national administration's class parts of a division and the divisions groups are
// made of, matched by kind, group and division.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"

class TFusionRelationGroupeDivisionGEP
    : public TFusionTable<TypeRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP> {
public:
    explicit TFusionRelationGroupeDivisionGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationGroupeDivisionGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
