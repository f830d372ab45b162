#include "merge/tables/FusionMetaMatiere.h"

#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

void TFusionMetaMatiere::FusionnerArticleType(uint32_t ANumeroSrc, const TypeMetaMatiere& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeMetaMatiere m = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiPilierDeCompetence>(), m.NumeroPilierDeCompetence, false))
        return;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, m, AErreur);
}
