#include "merge/tables/FusionRelationClasseMEF.h"

#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"

void TFusionRelationClasseMEF::FusionnerArticleType(uint32_t ANumeroSrc,
                                                    const TypeRelationClasseMEF& AArticle,
                                                    ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationClasseMEF r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiClasse>(), r.NumeroClasse, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMEF>(), r.NumeroMEF, true))
        return;
    TrouverOuCreer(FTableDestT->IndexClasseMEF, ANumeroSrc, r, 0, AErreur);
}
