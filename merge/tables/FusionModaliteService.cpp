#include "merge/tables/FusionModaliteService.h"

void TFusionModaliteService::FusionnerArticleType(uint32_t ANumeroSrc, const TypeModaliteService& AArticle,
                                                  ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, AArticle,
                            OCMS_Pre_MiTemps, AErreur);
}
