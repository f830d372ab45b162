#pragma once
// The situations a profession admits, matched by the pair; a pair whose profession or
// situation did not come in is left out.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"

class TFusionRelationProfessionSituation
    : public TFusionTable<TypeRelationProfessionSituation, TXiRelationProfessionSituation> {
public:
    explicit TFusionRelationProfessionSituation(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationProfessionSituation& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
