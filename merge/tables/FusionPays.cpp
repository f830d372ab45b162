#include "merge/tables/FusionPays.h"

void TFusionPays::FusionnerArticleType(uint32_t ANumeroSrc, const TypePays& AArticle,
                                       ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    uint32_t dest = 0;
    TrouverOuCreerMultiIndex({FTableDestT->IndexNom, FTableDestT->IndexNationalite}, AErreur, dest, {0, 0},
                             AArticle, ANumeroSrc);
}
