#include "merge/tables/FusionContrat.h"

void TFusionContrat::FusionnerArticleType(uint32_t ANumeroSrc, const TypeContrat& AArticle,
                                          ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexCode, ANumeroSrc, AArticle, 0, AErreur);
}
