#include "merge/tables/FusionModaliteGEP.h"

void TFusionModaliteGEP::FusionnerArticleType(uint32_t ANumeroSrc, const TypeModaliteGEP& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexCode, ANumeroSrc, AArticle, 0, AErreur);
}
