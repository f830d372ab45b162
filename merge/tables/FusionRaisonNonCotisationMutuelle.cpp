#include "merge/tables/FusionRaisonNonCotisationMutuelle.h"

void TFusionRaisonNonCotisationMutuelle::FusionnerArticleType(uint32_t ANumeroSrc,
                                                              const TypeRaisonNonCotisationMutuelle& AArticle,
                                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexLibelle, ANumeroSrc, AArticle, 0, AErreur);
}
