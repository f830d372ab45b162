#include "merge/tables/FusionSalle.h"

#include "tables/timetable/TableBrv_Site.h"

void TFusionSalle::FusionnerArticleType(uint32_t ANumeroSrc, const TypeSalle& AArticle,
                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeSalle r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiSite>(), r.NumeroSite, true)) return;
    TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, r, 0, AErreur);
}
