#pragma once
// The ordered pairs of teachers not to be used together: one link per pair.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"

class TFusionRelationProfsIncompatibles
    : public TFusionTable<TypeRelationProfsIncompatibles, TXiRelationProfsIncompatibles> {
public:
    explicit TFusionRelationProfsIncompatibles(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationProfsIncompatibles& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
