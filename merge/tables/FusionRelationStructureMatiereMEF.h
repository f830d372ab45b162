#pragma once
// Links of subject structures to subject-MEF relations, matched by structure and relation.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"

class TFusionRelationStructureMatiereMEF : public TFusionTable<TypeRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF> {
public:
    explicit TFusionRelationStructureMatiereMEF(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationStructureMatiereMEF& AArticle, ComPtr<IErreur>& AErreur) override;
};
