#pragma once
// Study codes, matched by their two codes. A level that was not merged leaves the code out; the
// link to the national mirror follows fusion_miroir_gep.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_MEF.h"

class TFusionMEF : public TFusionTable<TypeMEF, TXiMEF> {
public:
    explicit TFusionMEF(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMEF& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
