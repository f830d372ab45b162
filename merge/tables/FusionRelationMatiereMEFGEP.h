#pragma once
// The national administration's subjects of each MEF, matched by subject, MEF and election
// modality.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"

class TFusionRelationMatiereMEFGEP
    : public TFusionTable<TypeRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP> {
public:
    explicit TFusionRelationMatiereMEFGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationMatiereMEFGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
