#include "merge/tables/FusionAutorisationPersonnel.h"

void TFusionAutorisationPersonnel::FusionnerArticleType(uint32_t ANumeroSrc,
                                                        const TypeAutorisationPersonnel& AArticle,
                                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreer(FTableDestT->IndexLibelle, ANumeroSrc, AArticle, 0, AErreur);
}
