#include "merge/tables/FusionSite.h"

void TFusionSite::FusionnerArticleType(uint32_t ANumeroSrc, const TypeSite& AArticle,
                                       ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const uint32_t dest = TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexNom,
                                                  ANumeroSrc, AArticle, AErreur);
    EcraserPredefiniEnConversion(dest, AArticle, AErreur);
}
