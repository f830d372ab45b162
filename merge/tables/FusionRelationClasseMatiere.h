#pragma once
// The subjects of a class with their weight, matched by class and subject.

#include "merge/FusionBases.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"

class TFusionRelationClasseMatiere : public TFusionTable<TypeRelationClasseMatiere, TXiRelationClasseMatiere> {
public:
    explicit TFusionRelationClasseMatiere(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationClasseMatiere& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
