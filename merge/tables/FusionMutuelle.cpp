#include "merge/tables/FusionMutuelle.h"

void TFusionMutuelle::FusionnerArticleType(uint32_t ANumeroSrc, const TypeMutuelle& AArticle,
                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, AArticle, 0, AErreur);
}
