#pragma once
// Pupils' exit regimes, matched by code.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_RegimeSortie.h"

class TFusionRegimeSortie : public TFusionTable<TypeRegimeSortie, TXiRegimeSortie> {
public:
    explicit TFusionRegimeSortie(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRegimeSortie& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
