#pragma once
// The guardians of a parent meeting: one link per meeting and guardian.

#include "merge/FusionBases.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"

class TFusionRelationRencontreResponsable
    : public TFusionTable<TypeRelationRencontreResponsable, TXiRelationRencontreResponsable> {
public:
    explicit TFusionRelationRencontreResponsable(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationRencontreResponsable& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
