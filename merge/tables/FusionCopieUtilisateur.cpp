#include "merge/tables/FusionCopieUtilisateur.h"

void TFusionCopieUtilisateur::FusionnerArticleType(uint32_t ANumeroSrc, const TypeCopieUtilisateur& AArticle,
                                                   ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeCopieUtilisateur u = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiCopieGroupeUtilisateur>(), u.NumeroCopieGroupe, true))
        return;
    u.NumeroOriginal = 0;
    TrouverOuCreer(FTableDestT->IndexNomPrenom, ANumeroSrc, u, 0, AErreur);
}
