#pragma once
// Reasons for not contributing to a mutual insurer, matched by label.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"

class TFusionRaisonNonCotisationMutuelle
    : public TFusionTable<TypeRaisonNonCotisationMutuelle, TXiRaisonNonCotisationMutuelle> {
public:
    explicit TFusionRaisonNonCotisationMutuelle(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRaisonNonCotisationMutuelle& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
