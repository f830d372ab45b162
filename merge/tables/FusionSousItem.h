#pragma once
// Sub-items of competences, met by label, by order in their competence, by reference identifier,
// then by code. Their author (teacher or staff member) follows into the destination's numbers,
// 0 when the author was not merged.

#include "merge/FusionBases.h"
#include "tables/competences/TableBrv_SousItem.h"

class TFusionSousItem : public TFusionTable<TypeSousItem, TXiSousItem> {
public:
    explicit TFusionSousItem(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeSousItem& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
