#pragma once
// The links of subjects to the national administration's subjects, matched by both.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"

class TFusionRelationMatiereMatiereGEP
    : public TFusionTable<TypeRelationMatiereMatiereGEP, TXiRelationMatiereMatiereGEP> {
public:
    explicit TFusionRelationMatiereMatiereGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationMatiereMatiereGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
