#include "merge/tables/FusionMEFStat4GEP.h"

void TFusionMEFStat4GEP::FusionnerArticleType(uint32_t ANumeroSrc, const TypeMEFStat4GEP& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexCode, ANumeroSrc, AArticle, 0, AErreur);
}
