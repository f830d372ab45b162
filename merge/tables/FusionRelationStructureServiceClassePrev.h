#pragma once
// Links of class structures to forecast services, matched by structure and service; only a service that can carry structures (an active father with hours, not a grouping) takes one.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"

class TFusionRelationStructureServiceClassePrev : public TFusionTable<TypeRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev> {
public:
    explicit TFusionRelationStructureServiceClassePrev(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationStructureServiceClassePrev& AArticle, ComPtr<IErreur>& AErreur) override;
};
