#include "merge/tables/FusionCompagnieAssurance.h"

void TFusionCompagnieAssurance::FusionnerArticleType(uint32_t ANumeroSrc,
                                                     const TypeCompagnieAssurance& AArticle,
                                                     ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, AArticle, 0, AErreur);
}
