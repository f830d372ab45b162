#pragma once
// Countries: one of the same name, else of the same nationality label, is the same country.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_Pays.h"

class TFusionPays : public TFusionTable<TypePays, TXiPays> {
public:
    explicit TFusionPays(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePays& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
