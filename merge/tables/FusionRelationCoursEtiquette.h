#pragma once
// The weekly tags of courses, the week brought into the destination's year.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"

class TFusionRelationCoursEtiquette
    : public TFusionTable<TypeRelationCoursEtiquette, TXiRelationCoursEtiquette> {
public:
    explicit TFusionRelationCoursEtiquette(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationCoursEtiquette& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
