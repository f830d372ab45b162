#include "merge/tables/FusionClassePrev.h"

#include "tables/references/TableBrv_Niveau.h"

void TFusionClassePrev::FusionnerArticleType(uint32_t ANumeroSrc, const TypeClassePrev& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeClassePrev c = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiNiveau>(), c.NumeroNiveau, false)) return;
    TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, c, 0, AErreur);
}
