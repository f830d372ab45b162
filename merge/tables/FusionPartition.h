#pragma once
// Partitions of a class, matched by class and name.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_Partition.h"

class TFusionPartition : public TFusionTable<TypePartition, TXiPartition> {
public:
    explicit TFusionPartition(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePartition& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
