#pragma once
// Sub-items of competences, met by label, by order in their competence, by reference identifier,
// then by code. Their author (teacher or staff member) follows into the destination's numbers,
// 0 when the author was not merged. Teachers and staff are merged after the sub-items, so the
// authors of the sub-items a run creates are given once every table is in (TraduireAuteurs).

#include "merge/FusionBases.h"
#include "tables/competences/TableBrv_SousItem.h"

#include <vector>

class TFusionSousItem : public TFusionTable<TypeSousItem, TXiSousItem> {
public:
    explicit TFusionSousItem(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeSousItem& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // The created sub-items' authors translated into the destination (0 when not merged).
    void TraduireAuteurs();

private:
    struct TAuteurs {
        uint32_t NumeroDest, NumeroProfesseur, NumeroPersonnel; // authors: source numbers
    };
    std::vector<TAuteurs> FAuteurs;
};
