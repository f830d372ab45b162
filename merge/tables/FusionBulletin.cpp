#include "merge/tables/FusionBulletin.h"

#include "tables/establishment/TableBrv_Entete.h"

void TFusionBulletin::FusionnerArticleType(uint32_t ANumeroSrc, const TypeBulletin& AArticle,
                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeBulletin b = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiEntete>(), b.NumeroEntete, true)) return;
    uint32_t dest = 0;
    if (b.OrigineCreation == OCB_Pre_Standard)
        TrouverOuCreerMultiIndex({FTableDestT->IndexNom, FTableDestT->IndexOrigine}, AErreur, dest, {0, 1}, b,
                                 ANumeroSrc);
    else
        TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, b, dest, 0, AErreur);
}
