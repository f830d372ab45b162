#pragma once
// Report-card templates, matched by name; the standard template looks for its name first, then
// for the destination's standard template. A template whose letterhead was not merged is left out.

#include "merge/FusionBases.h"
#include "tables/marks/TableBrv_Bulletin.h"

class TFusionBulletin : public TFusionTable<TypeBulletin, TXiBulletin> {
public:
    explicit TFusionBulletin(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeBulletin& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
