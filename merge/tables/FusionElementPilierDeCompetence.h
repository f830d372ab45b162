#pragma once
// The elements of a pillar at a stage, matched by pillar, stage and order.

#include "merge/FusionBases.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"

class TFusionElementPilierDeCompetence
    : public TFusionTable<TypeElementPilierDeCompetence, TXiElementPilierDeCompetence> {
public:
    explicit TFusionElementPilierDeCompetence(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeElementPilierDeCompetence& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
