#pragma once
// The grading periods of classes with their report card, matched by class and period (a link
// without period by its class alone).

#include "merge/FusionBases.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"

class TFusionRelationPeriodeNotationClasse
    : public TFusionTable<TypeRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse> {
public:
    explicit TFusionRelationPeriodeNotationClasse(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationPeriodeNotationClasse& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
