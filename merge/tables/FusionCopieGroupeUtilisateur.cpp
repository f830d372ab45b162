#include "merge/tables/FusionCopieGroupeUtilisateur.h"

void TFusionCopieGroupeUtilisateur::FusionnerArticleType(uint32_t ANumeroSrc,
                                                         const TypeCopieGroupeUtilisateur& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeCopieGroupeUtilisateur g = AArticle;
    g.NumeroOriginal = 0;
    TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, g, 0, AErreur);
}
