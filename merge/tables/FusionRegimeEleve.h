#pragma once
// Pupils' boarding regimes, matched by long label.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_RegimeEleve.h"

class TFusionRegimeEleve : public TFusionTable<TypeRegimeEleve, TXiRegimeEleve> {
public:
    explicit TFusionRegimeEleve(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRegimeEleve& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
