#pragma once
// Course labels, matched by label; a predefined label meets the destination's of its origin.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/timetable/TableBrv_LibelleCours.h"

class TFusionLibelleCours : public TFusionListePredefinie<TypeLibelleCours, TXiLibelleCours> {
public:
    explicit TFusionLibelleCours(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeLibelleCours& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
