#pragma once
// Holiday zones: a predefined one meets the destination's zone of its origin, else the one
// of its label; a user's zone the one of its label. A zone found keeps its order.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/establishment/TableBrv_Zone.h"

class TFusionZone : public TFusionListePredefinie<TypeZone, TXiZone> {
public:
    explicit TFusionZone(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeZone& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
