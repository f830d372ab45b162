#pragma once
// The teachers asked to replace a cancelled course, one row per cancellation, week and
// teacher, with the letter sent when it was merged too.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"

class TFusionInfosDemandeRemplacement
    : public TFusionTable<TypeInfosDemandeRemplacement, TXiInfosDemandeRemplacement> {
public:
    explicit TFusionInfosDemandeRemplacement(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeInfosDemandeRemplacement& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
