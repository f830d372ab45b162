#pragma once
// Where pupils come from, matched by long label.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_Provenance.h"

class TFusionProvenance : public TFusionTable<TypeProvenance, TXiProvenance> {
public:
    explicit TFusionProvenance(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeProvenance& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
