#include "merge/tables/FusionZone.h"

void TFusionZone::FusionnerArticleType(uint32_t ANumeroSrc, const TypeZone& AArticle,
                                       ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, AArticle,
                            AErreur);
}
