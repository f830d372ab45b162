#include "merge/tables/FusionNiveau.h"

void TFusionNiveau::FusionnerArticleType(uint32_t ANumeroSrc, const TypeNiveau& AArticle,
                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, AArticle,
                            TXiNiveau::NombreNiveauxPredefinis, AErreur);
}
