#include "merge/tables/FusionAlignementPrevisionnel.h"

#include "tables/timetable/TableBrv_Matiere.h"

void TFusionAlignementPrevisionnel::FusionnerArticleType(uint32_t ANumeroSrc, const TypeAlignementPrevisionnel& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeAlignementPrevisionnel a = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiMatiere>(), a.NumeroMatiere, true)) return;
    CreerArticleDest(ANumeroSrc, a, AErreur);
}
