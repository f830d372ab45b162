#include "merge/tables/FusionModaliteAffectation.h"

void TFusionModaliteAffectation::FusionnerArticleType(uint32_t ANumeroSrc,
                                                      const TypeModaliteAffectation& AArticle,
                                                      ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, AArticle,
                            OCMA_Pre_Remplacement, AErreur);
}
