#pragma once
// The classes a meeting session concerns: one link per class and session.

#include "merge/FusionBases.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"

class TFusionRelationClasseSessionRencontre
    : public TFusionTable<TypeRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre> {
public:
    explicit TFusionRelationClasseSessionRencontre(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationClasseSessionRencontre& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
