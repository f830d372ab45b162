#include "merge/tables/FusionRelationCoursServiceGEP.h"

#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/timetable/TableBrv_Cours.h"

void TFusionRelationCoursServiceGEP::FusionnerArticleType(uint32_t ANumeroSrc,
                                                          const TypeRelationCoursServiceGEP& AArticle,
                                                          ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationCoursServiceGEP r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiCours>(), r.NumeroCoursTlx, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiServiceGEP>(), r.NumeroServiceGEP, true))
        return;
    TrouverOuCreer(FTableDestT->IndexCoursService, ANumeroSrc, r, 0, AErreur);
}
