#include "merge/tables/FusionInformationBase.h"

void TFusionInformationBase::FusionnerArticleType(uint32_t ANumeroSrc, const TypeInformationBase& AArticle,
                                                  ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexDate, ANumeroSrc, AArticle, 0, AErreur);
}
