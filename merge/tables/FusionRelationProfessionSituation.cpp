#include "merge/tables/FusionRelationProfessionSituation.h"

#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"

void TFusionRelationProfessionSituation::FusionnerArticleType(uint32_t ANumeroSrc,
                                                              const TypeRelationProfessionSituation& AArticle,
                                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationProfessionSituation r = AArticle;
    if (!(FusionBases()->TranslaterCle(ClassOf<TXiProfession>(), r.NumeroProfession, true) &&
          FusionBases()->TranslaterCle(ClassOf<TXiSituation>(), r.NumeroSituation, true)))
        return;
    TrouverOuCreer(FTableDestT->IndexProfessionSituation, ANumeroSrc, r, 0, AErreur);
}
