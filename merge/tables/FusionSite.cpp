#include "merge/tables/FusionSite.h"

void TFusionSite::FusionnerArticleType(uint32_t ANumeroSrc, const TypeSite& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (AArticle.OrigineCreation != OCS_Pre_Principal) {
        TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, AArticle, 0, AErreur);
        return;
    }
    uint32_t dest = 0;
    TrouverOuCreerMultiIndex({FTableDestT->IndexOrigine, FTableDestT->IndexNom}, AErreur, dest, {1, 0}, AArticle,
                             ANumeroSrc);
    if (AErreur || dest == 0 || ParametresFusion()->ModeEnCours() != MF_Conversion) return;
    TypeSite site = AArticle;
    ModifierArticleDest(dest, site, AErreur);
}
