#pragma once
// The MEF codes of forecast classes, matched by class and MEF; an existing link keeps its headcount.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"

class TFusionRelationClassePrevMef : public TFusionTable<TypeRelationClassePrevMEF, TXiRelationClassePrevMEF> {
public:
    explicit TFusionRelationClassePrevMef(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationClassePrevMEF& AArticle, ComPtr<IErreur>& AErreur) override;
};
