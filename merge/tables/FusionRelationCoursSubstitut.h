#pragma once
// The substitute courses of normal courses, over the weeks brought into the destination's year.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

class TFusionRelationCoursSubstitut
    : public TFusionTable<TypeRelationCoursSubstitut, TXiRelationCoursSubstitut> {
public:
    explicit TFusionRelationCoursSubstitut(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationCoursSubstitut& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
