#include "merge/tables/FusionFiliere.h"

void TFusionFiliere::FusionnerArticleType(uint32_t ANumeroSrc, const TypeFiliere& AArticle,
                                          ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexGenreLibelleCourt, ANumeroSrc,
                            AArticle, TXiFiliere::NombreFilieresPredefinies, AErreur);
}
