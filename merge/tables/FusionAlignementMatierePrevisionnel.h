#pragma once
// The subjects of forecast alignments, matched by subject and alignment.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"

class TFusionAlignementMatierePrevisionnel : public TFusionTable<TypeAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel> {
public:
    explicit TFusionAlignementMatierePrevisionnel(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeAlignementMatierePrevisionnel& AArticle, ComPtr<IErreur>& AErreur) override;
};
