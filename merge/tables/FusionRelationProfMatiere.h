#pragma once
// The subjects a teacher teaches: one link per teacher and subject.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"

class TFusionRelationProfMatiere : public TFusionTable<TypeRelationProfMatiere, TXiRelationProfMatiere> {
public:
    explicit TFusionRelationProfMatiere(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationProfMatiere& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
