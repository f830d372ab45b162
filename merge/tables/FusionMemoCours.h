#pragma once
// The memos of courses, over the weeks brought into the destination's year.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_MemoCours.h"

class TFusionMemoCours : public TFusionTable<TypeMemoCours, TXiMemoCours> {
public:
    explicit TFusionMemoCours(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMemoCours& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
