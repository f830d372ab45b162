#include "merge/tables/FusionAHE.h"

void TFusionAHE::FusionnerArticleType(uint32_t ANumeroSrc, const TypeAHE& AArticle,
                                      ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexCodeLibelle, ANumeroSrc, AArticle, 0, AErreur);
}
