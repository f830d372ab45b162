#include "merge/tables/FusionAutorisationProfesseur.h"

void TFusionAutorisationProfesseur::FusionnerArticleType(uint32_t ANumeroSrc,
                                                         const TypeAutorisationProfesseur& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    uint32_t dest = 0;
    if (AArticle.OrigineCreation != OCAPr_Utilisateur)
        TrouverOuCreerMultiIndex({FTableDestT->IndexOrigine, FTableDestT->IndexLibelle}, AErreur, dest,
                                 {1, 0}, AArticle, ANumeroSrc);
    else
        TrouverOuCreer(FTableDestT->IndexLibelle, ANumeroSrc, AArticle, dest, 0, AErreur);
}
