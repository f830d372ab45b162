#include "merge/tables/FusionProfession.h"

void TFusionProfession::FusionnerArticleType(uint32_t ANumeroSrc, const TypeProfession& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexLibelleLong, ANumeroSrc, AArticle, 0, AErreur);
}
