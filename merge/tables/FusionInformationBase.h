#pragma once
// The history of operations on the base: an entry of the same date, operation and result as
// one of the destination's is not written twice.

#include "merge/FusionBases.h"
#include "tables/remaining/TableBrv_InformationBase.h"

class TFusionInformationBase : public TFusionTable<TypeInformationBase, TXiInformationBase> {
public:
    explicit TFusionInformationBase(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeInformationBase& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
