#pragma once
// Reasons for leaving the establishment, matched by long label.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_MotifDeSortie.h"

class TFusionMotifDeSortie : public TFusionTable<TypeMotifDeSortie, TXiMotifDeSortie> {
public:
    explicit TFusionMotifDeSortie(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMotifDeSortie& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
