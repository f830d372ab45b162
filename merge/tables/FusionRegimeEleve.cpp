#include "merge/tables/FusionRegimeEleve.h"

void TFusionRegimeEleve::FusionnerArticleType(uint32_t ANumeroSrc, const TypeRegimeEleve& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexLibelleLong, ANumeroSrc, AArticle, 0, AErreur);
}
