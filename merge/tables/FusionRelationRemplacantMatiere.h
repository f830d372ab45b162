#pragma once
// The subjects in which a teacher may substitute: one link per teacher and subject.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"

class TFusionRelationRemplacantMatiere
    : public TFusionTable<TypeRelationRemplacantMatiere, TXiRelationRemplacantMatiere> {
public:
    explicit TFusionRelationRemplacantMatiere(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationRemplacantMatiere& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
