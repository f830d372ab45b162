#pragma once
// Father-son relations of forecast services, matched by son. Once placed, the son points to its
// father, the father's son count is recounted, and the son's links to subject-MEF relations
// move to its root (a link the root already has is deleted).

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"

class TFusionRelationServicesPrevisionnels
    : public TFusionTable<TypeRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels> {
public:
    explicit TFusionRelationServicesPrevisionnels(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationServicesPrevisionnels& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
