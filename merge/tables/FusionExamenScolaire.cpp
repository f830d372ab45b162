#include "merge/tables/FusionExamenScolaire.h"

void TFusionExamenScolaire::FusionnerArticleType(uint32_t ANumeroSrc, const TypeExamenScolaire& AArticle,
                                                 ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexAbreviationLibelleLong, ANumeroSrc,
                            AArticle, TXiExamenScolaire::NombreExamensPredefinis, AErreur);
}
