#pragma once
// The study codes of classes, matched by class and code.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"

class TFusionRelationClasseMEF : public TFusionTable<TypeRelationClasseMEF, TXiRelationClasseMEF> {
public:
    explicit TFusionRelationClasseMEF(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationClasseMEF& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
