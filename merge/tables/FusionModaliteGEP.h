#pragma once
// The national administration's teaching modalities, matched by code.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"

class TFusionModaliteGEP : public TFusionTable<TypeModaliteGEP, TXiModaliteGEP> {
public:
    explicit TFusionModaliteGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeModaliteGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
