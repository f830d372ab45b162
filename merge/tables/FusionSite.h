#pragma once
// Sites, matched by name. The predefined main site meets the destination's main site first,
// whatever their names; a conversion then gives it the source's record.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/timetable/TableBrv_Site.h"

class TFusionSite : public TFusionListePredefinie<TypeSite, TXiSite> {
public:
    explicit TFusionSite(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeSite& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
