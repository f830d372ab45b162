#pragma once
// Subject families, matched by label; a predefined family meets the destination's of its origin.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

class TFusionMetaMatiere : public TFusionListePredefinie<TypeMetaMatiere, TXiMetaMatiere> {
public:
    explicit TFusionMetaMatiere(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMetaMatiere& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
