#pragma once
// Insurance companies, matched by name.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"

class TFusionCompagnieAssurance : public TFusionTable<TypeCompagnieAssurance, TXiCompagnieAssurance> {
public:
    explicit TFusionCompagnieAssurance(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCompagnieAssurance& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
