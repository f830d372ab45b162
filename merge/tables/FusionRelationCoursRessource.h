#pragma once
// The resources of the courses, over the weeks the destination keeps, each created through the
// destination's course service once its integrity check lets the resource serve the course.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

class TFusionRelationCoursRessource
    : public TFusionTable<TypeRelationCoursRessource, TXiRelationCoursRessource> {
public:
    explicit TFusionRelationCoursRessource(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationCoursRessource& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
