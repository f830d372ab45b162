#pragma once
// Kinds of kinship, matched by long label.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_LienParente.h"

class TFusionLienParente : public TFusionTable<TypeLienParente, TXiLienParente> {
public:
    explicit TFusionLienParente(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeLienParente& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
