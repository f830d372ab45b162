#include "merge/tables/FusionPonderation.h"

void TFusionPonderation::FusionnerArticleType(uint32_t ANumeroSrc, const TypePonderation& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypePonderation dest{};
    const uint32_t numero =
        TrouverArticleDest(FTableDestT->IndexNumerateurDenominateur, ANumeroSrc, dest, AArticle);
    if (numero == 0) {
        CreerArticleDest(ANumeroSrc, AArticle, AErreur);
        return;
    }
    if (ParametresFusion()->ModeEnCours() != MF_Conversion || !AArticle.DepuisSTSWEB || dest.DepuisSTSWEB)
        return;
    dest.DepuisSTSWEB = true;
    ModifierArticleDest(numero, dest, AErreur);
}
