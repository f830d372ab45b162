#pragma once
// The pillars of each stage, matched by stage and pillar.

#include "merge/FusionBases.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"

class TFusionRelationPalierPilierDeCompetence
    : public TFusionTable<TypeRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence> {
public:
    explicit TFusionRelationPalierPilierDeCompetence(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationPalierPilierDeCompetence& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
