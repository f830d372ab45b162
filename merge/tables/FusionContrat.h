#pragma once
// Contracts, matched by code alone: two contracts of different codes stay two, whatever
// their labels.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_Contrat.h"

class TFusionContrat : public TFusionTable<TypeContrat, TXiContrat> {
public:
    explicit TFusionContrat(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeContrat& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
