#pragma once
// The MEF of the national administration's divisions, matched by division and MEF.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"

class TFusionRelationDivisionMEFGEP
    : public TFusionTable<TypeRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP> {
public:
    explicit TFusionRelationDivisionMEFGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationDivisionMEFGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
