#pragma once
// The merger of the relaxations of a subject for a resource: found by diagnostic, resource
// and subject, else created.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"

class TFusionRelationAssouplissementMatiereRessource
    : public TFusionTable<TypeRelationAssouplissementMatiereRessource,
                          TXiRelationAssouplissementMatiereRessource> {
public:
    explicit TFusionRelationAssouplissementMatiereRessource(TypeModesFusion AModesFusion)
        : TFusionTable(AModesFusion) {}

    void FusionnerArticleType(uint32_t ANumeroSrc,
                              const TypeRelationAssouplissementMatiereRessource& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
