#pragma once
// Forecast classes, matched by name.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_ClassePrev.h"

class TFusionClassePrev : public TFusionTable<TypeClassePrev, TXiClassePrev> {
public:
    explicit TFusionClassePrev(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeClassePrev& AArticle, ComPtr<IErreur>& AErreur) override;
};
