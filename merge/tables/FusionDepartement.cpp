#include "merge/tables/FusionDepartement.h"

void TFusionDepartement::FusionnerArticleType(uint32_t ANumeroSrc, const TypeDepartement& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexCode, ANumeroSrc, AArticle, 0, AErreur);
}
