#pragma once
// Forecast subject structures, matched on their whole combination, the duration per MEF fitted to the destination's places first; one without sub-subject or weighting is left out.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

class TFusionStructurePRV : public TFusionTable<TypeStructurePRV, TXiStructurePRV> {
public:
    explicit TFusionStructurePRV(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeStructurePRV& AArticle, ComPtr<IErreur>& AErreur) override;
};
