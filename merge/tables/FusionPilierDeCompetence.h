#pragma once
// Competence pillars, met by code, then by order; their origin plays no part.

#include "merge/FusionBases.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

class TFusionPilierDeCompetence : public TFusionTable<TypePilierDeCompetence, TXiPilierDeCompetence> {
public:
    explicit TFusionPilierDeCompetence(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePilierDeCompetence& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
