#pragma once
// The subjects of a parent meeting, one link per meeting and subject; a link whose user subject
// was not merged is left out, one without user subject comes.

#include "merge/FusionBases.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"

class TFusionRelationRencontreMatiere
    : public TFusionTable<TypeRelationRencontreMatiere, TXiRelationRencontreMatiere> {
public:
    explicit TFusionRelationRencontreMatiere(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationRencontreMatiere& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
