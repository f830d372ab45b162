#include "merge/tables/FusionCivilite.h"

void TFusionCivilite::FusionnerArticleType(uint32_t ANumeroSrc, const TypeCivilite& AArticle,
                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexNom, ANumeroSrc, AArticle, AErreur);
}
