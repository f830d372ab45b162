#pragma once
// The national administration's MEF, matched by their two codes; the statistical code
// follows fusion_miroir_gep.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"

class TFusionMEFGEP : public TFusionTable<TypeMEFGEP, TXiMEFGEP> {
public:
    explicit TFusionMEFGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMEFGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
