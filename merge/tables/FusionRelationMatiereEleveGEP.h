#pragma once
// The national administration's subjects of each pupil, matched by pupil, rank and subject.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"

class TFusionRelationMatiereEleveGEP
    : public TFusionTable<TypeRelationMatiereEleveGEP, TXiRelationMatiereEleveGEP> {
public:
    explicit TFusionRelationMatiereEleveGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationMatiereEleveGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
