#include "merge/tables/FusionPilierDeCompetence.h"

void TFusionPilierDeCompetence::FusionnerArticleType(uint32_t ANumeroSrc,
                                                     const TypePilierDeCompetence& AArticle,
                                                     ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    uint32_t dest = 0;
    TrouverOuCreerMultiIndex({FTableDestT->IndexCode, FTableDestT->IndexOrdre}, AErreur, dest, {}, AArticle,
                             ANumeroSrc);
}
