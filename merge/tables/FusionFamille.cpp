#include "merge/tables/FusionFamille.h"

void TFusionFamille::FusionnerArticleType(uint32_t ANumeroSrc, const TypeFamille& AArticle,
                                          ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, AArticle, 0, AErreur);
}
