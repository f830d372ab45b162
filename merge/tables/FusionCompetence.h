#pragma once
// Competences, met by pillar element and order, by reference identifier, then by national
// identifier; one whose element was not merged is left out.

#include "merge/FusionBases.h"
#include "tables/competences/TableBrv_Competence.h"

class TFusionCompetence : public TFusionTable<TypeCompetence, TXiCompetence> {
public:
    explicit TFusionCompetence(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCompetence& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
