#pragma once
// The national administration's statistical MEF codes, matched by code.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"

class TFusionMEFStat4GEP : public TFusionTable<TypeMEFStat4GEP, TXiMEFStat4GEP> {
public:
    explicit TFusionMEFStat4GEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMEFStat4GEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
