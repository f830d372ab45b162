#include "merge/tables/FusionMatiere.h"

#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

void TFusionMatiere::FusionnerArticleType(uint32_t ANumeroSrc, const TypeMatiere& AArticle,
                                          ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeMatiere m = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiDiscipline>(), m.NumeroDiscipline, false) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMetaMatiere>(), m.NumeroMetaMatiere, false))
        return;
    m.EstExtraite = true;
    TrouverOuCreer(FTableDestT->IndexLibelleCode, ANumeroSrc, m, 0, AErreur);
}
