#include "merge/tables/FusionEntete.h"

void TFusionEntete::FusionnerArticleType(uint32_t ANumeroSrc, const TypeEnteteCP& AArticle,
                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (AArticle.OrigineCreation != OCE_Pre_Principal) {
        TrouverOuCreer(FTableDestT->IndexLibelle, ANumeroSrc, AArticle, 0, AErreur);
        return;
    }
    uint32_t dest = 0;
    TrouverOuCreerMultiIndex({FTableDestT->IndexOrigine, FTableDestT->IndexLibelle}, AErreur, dest, {1, 0},
                             AArticle, ANumeroSrc);
    if (AErreur || dest == 0 || ParametresFusion()->ModeEnCours() != MF_Conversion) return;
    TypeEnteteCP copie = AArticle;
    ModifierArticleDest(dest, copie, AErreur);
}
