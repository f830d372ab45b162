#pragma once
// Forecast alignments: always new ones, their colour copied (the subject alignments say what they align).

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"

class TFusionAlignementPrevisionnel : public TFusionTable<TypeAlignementPrevisionnel, TXiAlignementPrevisionnel> {
public:
    explicit TFusionAlignementPrevisionnel(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeAlignementPrevisionnel& AArticle, ComPtr<IErreur>& AErreur) override;
};
