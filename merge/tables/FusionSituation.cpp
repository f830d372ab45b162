#include "merge/tables/FusionSituation.h"

void TFusionSituation::FusionnerArticleType(uint32_t ANumeroSrc, const TypeSituation& AArticle,
                                            ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexLibelleLong, ANumeroSrc, AArticle, 0, AErreur);
}
