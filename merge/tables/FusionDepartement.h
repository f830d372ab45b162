#pragma once
// Departments, matched by code alone: two departments of different codes stay two,
// whatever their labels.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_Departement.h"

class TFusionDepartement : public TFusionTable<TypeDepartement, TXiDepartement> {
public:
    explicit TFusionDepartement(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeDepartement& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
