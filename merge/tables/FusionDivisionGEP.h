#pragma once
// The national administration's divisions and class parts, matched by establishment, kind
// and name; the main teacher follows fusion_miroir_gep.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"

class TFusionDivisionGEP : public TFusionTable<TypeDivisionGEP, TXiDivisionGEP> {
public:
    explicit TFusionDivisionGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeDivisionGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
