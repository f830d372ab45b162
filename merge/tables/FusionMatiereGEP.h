#pragma once
// The national administration's subjects, met in their establishment by code, then by
// national code.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"

class TFusionMatiereGEP : public TFusionTable<TypeMatiereGEP, TXiMatiereGEP> {
public:
    explicit TFusionMatiereGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMatiereGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
