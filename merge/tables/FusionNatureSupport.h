#pragma once
// Kinds of support, matched by label; the predefined ones meet the destination's of their origin.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/timetable/TableBrv_NatureSupport.h"

class TFusionNatureSupport : public TFusionListePredefinie<TypeNatureSupport, TXiNatureSupport> {
public:
    explicit TFusionNatureSupport(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeNatureSupport& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
