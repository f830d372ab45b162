#pragma once
// Weightings, matched by numerator and denominator; a weighting both bases hold is left as the
// destination has it, but for the national import's flag, which a conversion carries onto it.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_Ponderation.h"

class TFusionPonderation : public TFusionTable<TypePonderation, TXiPonderation> {
public:
    explicit TFusionPonderation(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePonderation& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
