#include "merge/tables/FusionEtiquetteCours.h"

void TFusionEtiquetteCours::FusionnerArticleType(uint32_t ANumeroSrc, const TypeEtiquetteCours& AArticle,
                                                 ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const uint32_t dest = TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexRaison,
                                                  ANumeroSrc, AArticle, AErreur);
    EcraserPredefiniEnConversion(dest, AArticle, AErreur);
}
