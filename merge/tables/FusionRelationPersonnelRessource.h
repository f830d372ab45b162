#pragma once
// The resources a staff member follows: one link per staff member and resource.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"

class TFusionRelationPersonnelRessource
    : public TFusionTable<TypeRelationPersonnelRessource, TXiRelationPersonnelRessource> {
public:
    explicit TFusionRelationPersonnelRessource(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationPersonnelRessource& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
