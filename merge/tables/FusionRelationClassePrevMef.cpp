#include "merge/tables/FusionRelationClassePrevMef.h"

#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_ClassePrev.h"

void TFusionRelationClassePrevMef::FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationClassePrevMEF& AArticle,
                                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationClassePrevMEF r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiClassePrev>(), r.NumeroClassePrev, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMEF>(), r.NumeroMEF, true))
        return;
    TrouverOuCreer(FTableDestT->IndexClasseMEF, ANumeroSrc, r, 0, AErreur);
}
