#pragma once
// The father-child links of courses: the child's father, cleared when the course was carried
// over, is given back through the destination's course service.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationCours.h"

class TFusionRelationCours : public TFusionTable<TypeRelationCours, TXiRelationCours> {
public:
    explicit TFusionRelationCours(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationCours& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
