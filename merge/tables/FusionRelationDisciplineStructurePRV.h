#pragma once
// The numbered classes and groups of subject structures, matched by structure, kind and position; the structure's count of that kind then follows its relations.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"

class TFusionRelationDisciplineStructurePRV : public TFusionTable<TypeRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV> {
public:
    explicit TFusionRelationDisciplineStructurePRV(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationDisciplineStructurePRV& AArticle, ComPtr<IErreur>& AErreur) override;
};
