#pragma once
// The activities of a teacher, one link per teacher and activity; the time given to it comes
// with a new link, a link the destination holds keeps its own.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_RelationProfAHE.h"

class TFusionRelationProfAHE : public TFusionTable<TypeRelationProfAHE, TXiRelationProfAHE> {
public:
    explicit TFusionRelationProfAHE(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationProfAHE& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
