#pragma once
// Journeys between sites, one per ordered pair of sites; a journey's time is rounded down to
// whole places of the destination's grid, and never below one place unless it is zero.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_TrajetSite.h"

class TFusionTrajetSite : public TFusionTable<TypeTrajetSite, TXiTrajetSite> {
public:
    explicit TFusionTrajetSite(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeTrajetSite& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
