#pragma once
// Guardians' professional situations, matched by long label.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_Situation.h"

class TFusionSituation : public TFusionTable<TypeSituation, TXiSituation> {
public:
    explicit TFusionSituation(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeSituation& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
