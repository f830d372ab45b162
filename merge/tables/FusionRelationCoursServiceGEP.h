#pragma once
// The links of courses to the national administration's services, matched by course and
// service.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"

class TFusionRelationCoursServiceGEP
    : public TFusionTable<TypeRelationCoursServiceGEP, TXiRelationCoursServiceGEP> {
public:
    explicit TFusionRelationCoursServiceGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationCoursServiceGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
