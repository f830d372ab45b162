#pragma once
// The national administration's disciplines, matched by name.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"

class TFusionDisciplineGEP : public TFusionTable<TypeDisciplineGEP, TXiDisciplineGEP> {
public:
    explicit TFusionDisciplineGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeDisciplineGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
