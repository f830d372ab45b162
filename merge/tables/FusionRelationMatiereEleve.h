#pragma once
// Pupils' subject choices: the destination's choice of the same subject for the same year, else
// the one at the same rank for that year, is the same choice.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

class TFusionRelationMatiereEleve : public TFusionTable<TypeRelationMatiereEleve, TXiRelationMatiereEleve> {
public:
    explicit TFusionRelationMatiereEleve(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationMatiereEleve& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
