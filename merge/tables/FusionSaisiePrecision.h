#pragma once
// The precisions of the course-resource links: always new rows of the destination.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

class TFusionSaisiePrecision : public TFusionTable<TypeSaisiePrecision, TXiSaisiePrecision> {
public:
    explicit TFusionSaisiePrecision(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeSaisiePrecision& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
