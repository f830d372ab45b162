#include "merge/tables/FusionGrade.h"

void TFusionGrade::FusionnerArticleType(uint32_t ANumeroSrc, const TypeGrade& AArticle,
                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, AArticle,
                            AErreur);
}
