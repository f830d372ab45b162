#include "merge/tables/FusionLienParente.h"

void TFusionLienParente::FusionnerArticleType(uint32_t ANumeroSrc, const TypeLienParente& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexLibelleLong, ANumeroSrc, AArticle, 0, AErreur);
}
