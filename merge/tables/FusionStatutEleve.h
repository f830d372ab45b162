#pragma once
// Pupils' statuses, matched by long label.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_StatutEleve.h"

class TFusionStatutEleve : public TFusionTable<TypeStatutEleve, TXiStatutEleve> {
public:
    explicit TFusionStatutEleve(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeStatutEleve& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
