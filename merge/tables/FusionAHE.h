#pragma once
// The activities outside teaching, known by code and label together.

#include "merge/FusionBases.h"
#include "tables/remaining/TableBrv_AHE.h"

class TFusionAHE : public TFusionTable<TypeAHE, TXiAHE> {
public:
    explicit TFusionAHE(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeAHE& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
