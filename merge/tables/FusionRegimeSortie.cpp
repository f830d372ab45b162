#include "merge/tables/FusionRegimeSortie.h"

void TFusionRegimeSortie::FusionnerArticleType(uint32_t ANumeroSrc, const TypeRegimeSortie& AArticle,
                                               ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexCode, ANumeroSrc, AArticle, 0, AErreur);
}
