#include "merge/tables/FusionProvenance.h"

void TFusionProvenance::FusionnerArticleType(uint32_t ANumeroSrc, const TypeProvenance& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexLibelleLong, ANumeroSrc, AArticle, 0, AErreur);
}
