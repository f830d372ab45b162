#include "merge/tables/FusionMotifDeSortie.h"

void TFusionMotifDeSortie::FusionnerArticleType(uint32_t ANumeroSrc, const TypeMotifDeSortie& AArticle,
                                                ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexLibelleLong, ANumeroSrc, AArticle, 0, AErreur);
}
