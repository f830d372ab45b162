#include "merge/tables/FusionVille.h"

#include "tables/references/TableBrv_Departement.h"

void TFusionVille::FusionnerArticleType(uint32_t ANumeroSrc, const TypeVille& AArticle,
                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeVille v = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiDepartement>(), v.NumeroDepartement, false)) return;
    TrouverOuCreer(FTableDestT->IndexLibelleDepartement, ANumeroSrc, v, 0, AErreur);
}
