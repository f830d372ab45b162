#include "merge/tables/FusionDisciplineGEP.h"

void TFusionDisciplineGEP::FusionnerArticleType(uint32_t ANumeroSrc, const TypeDisciplineGEP& AArticle,
                                                ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, AArticle, 0, AErreur);
}
