#pragma once
// Mark-sheet templates, matched by label; the standard template meets the destination's. A
// template whose letterhead was not merged is left out.

#include "merge/FusionBases.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"

class TFusionMaquetteReleve : public TFusionTable<TypeMaquetteReleve, TXiMaquetteReleve> {
public:
    explicit TFusionMaquetteReleve(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMaquetteReleve& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
