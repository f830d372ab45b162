#pragma once
// Mutual insurers, matched by name.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_Mutuelle.h"

class TFusionMutuelle : public TFusionTable<TypeMutuelle, TXiMutuelle> {
public:
    explicit TFusionMutuelle(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMutuelle& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
