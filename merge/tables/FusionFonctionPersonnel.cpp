#include "merge/tables/FusionFonctionPersonnel.h"

void TFusionFonctionPersonnel::FusionnerArticleType(uint32_t ANumeroSrc,
                                                    const TypeFonctionPersonnel& AArticle,
                                                    ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (AArticle.OrigineCreation == TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur) {
        TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, AArticle, 0, AErreur);
        return;
    }
    uint32_t dest = 0;
    TrouverOuCreerMultiIndex({FTableDestT->IndexOrigine, FTableDestT->IndexNom}, AErreur, dest, {1, 0},
                             AArticle, ANumeroSrc);
}
