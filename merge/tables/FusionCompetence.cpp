#include "merge/tables/FusionCompetence.h"

#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"

void TFusionCompetence::FusionnerArticleType(uint32_t ANumeroSrc, const TypeCompetence& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeCompetence c = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiElementPilierDeCompetence>(),
                                      c.NumeroElementPilierDeCompetence, true))
        return;
    uint32_t dest = 0;
    if (c.IdLPC.empty())
        TrouverOuCreerMultiIndex({FTableDestT->IndexElementOrdre, FTableDestT->IndexIdCompetence}, AErreur,
                                 dest, {}, c, ANumeroSrc);
    else
        TrouverOuCreerMultiIndex(
            {FTableDestT->IndexElementOrdre, FTableDestT->IndexIdCompetence, FTableDestT->IndexIdLPC},
            AErreur, dest, {}, c, ANumeroSrc);
}
