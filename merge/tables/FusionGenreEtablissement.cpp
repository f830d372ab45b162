#include "merge/tables/FusionGenreEtablissement.h"

void TFusionGenreEtablissement::FusionnerArticleType(uint32_t ANumeroSrc,
                                                     const TypeGenreEtablissement& AArticle,
                                                     ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, AArticle,
                            AErreur);
}
