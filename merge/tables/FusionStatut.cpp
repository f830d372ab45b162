#include "merge/tables/FusionStatut.h"

void TFusionStatut::FusionnerArticleType(uint32_t ANumeroSrc, const TypeStatut& AArticle,
                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, AArticle,
                            AErreur);
}
