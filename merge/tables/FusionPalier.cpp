#include "merge/tables/FusionPalier.h"

void TFusionPalier::FusionnerArticleType(uint32_t ANumeroSrc, const TypePalier& AArticle,
                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    uint32_t dest = 0;
    if (AArticle.IdLPC.empty())
        TrouverOuCreerMultiIndex({FTableDestT->IndexLibelle, FTableDestT->IndexCode, FTableDestT->IndexOrdre},
                                 AErreur, dest, {}, AArticle, ANumeroSrc);
    else
        TrouverOuCreerMultiIndex({FTableDestT->IndexLibelle, FTableDestT->IndexCode, FTableDestT->IndexOrdre,
                                  FTableDestT->IndexIdLPC},
                                 AErreur, dest, {}, AArticle, ANumeroSrc);
}
