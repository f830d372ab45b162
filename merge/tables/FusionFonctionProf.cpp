#include "merge/tables/FusionFonctionProf.h"

void TFusionFonctionProf::FusionnerArticleType(uint32_t ANumeroSrc, const TypeFonctionProf& AArticle,
                                               ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, AArticle,
                            AErreur);
}
