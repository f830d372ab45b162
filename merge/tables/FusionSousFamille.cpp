#include "merge/tables/FusionSousFamille.h"

#include "tables/references/TableBrv_Famille.h"

void TFusionSousFamille::FusionnerArticleType(uint32_t ANumeroSrc, const TypeSousFamille& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeSousFamille s = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiFamille>(), s.NumeroFamille, true)) return;
    TrouverOuCreer(FTableDestT->IndexFamilleNom, ANumeroSrc, s, 0, AErreur);
}
