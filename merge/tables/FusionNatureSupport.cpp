#include "merge/tables/FusionNatureSupport.h"

void TFusionNatureSupport::FusionnerArticleType(uint32_t ANumeroSrc, const TypeNatureSupport& AArticle,
                                                ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, AArticle,
                            OCNS_Pre_SNB, AErreur);
}
