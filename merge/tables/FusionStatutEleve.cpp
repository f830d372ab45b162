#include "merge/tables/FusionStatutEleve.h"

void TFusionStatutEleve::FusionnerArticleType(uint32_t ANumeroSrc, const TypeStatutEleve& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexLibelleLong, ANumeroSrc, AArticle, 0, AErreur);
}
