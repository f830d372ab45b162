#pragma once
// The national administration's groups, matched by establishment and name.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"

class TFusionGroupeGEP : public TFusionTable<TypeGroupeGEP, TXiGroupeGEP> {
public:
    explicit TFusionGroupeGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeGroupeGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
