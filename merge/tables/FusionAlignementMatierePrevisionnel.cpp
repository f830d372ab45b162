#include "merge/tables/FusionAlignementMatierePrevisionnel.h"

#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_Matiere.h"

void TFusionAlignementMatierePrevisionnel::FusionnerArticleType(uint32_t ANumeroSrc,
                                                                const TypeAlignementMatierePrevisionnel& AArticle,
                                                                ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeAlignementMatierePrevisionnel a = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiMatiere>(), a.NumeroMatiere, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiAlignementPrevisionnel>(), a.NumeroAlignementPrev, true))
        return;
    TrouverOuCreer(FTableDestT->IndexMatiereAlignement, ANumeroSrc, a, 0, AErreur);
}
