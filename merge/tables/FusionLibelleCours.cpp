#include "merge/tables/FusionLibelleCours.h"

void TFusionLibelleCours::FusionnerArticleType(uint32_t ANumeroSrc, const TypeLibelleCours& AArticle,
                                               ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, AArticle,
                            AErreur);
}
