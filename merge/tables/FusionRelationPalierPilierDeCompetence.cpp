#include "merge/tables/FusionRelationPalierPilierDeCompetence.h"

#include "tables/competences/TableBrv_Palier.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

void TFusionRelationPalierPilierDeCompetence::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationPalierPilierDeCompetence& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationPalierPilierDeCompetence r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiPalier>(), r.NumeroPalier, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiPilierDeCompetence>(), r.NumeroPilierDeCompetence, true))
        return;
    TrouverOuCreer(FTableDestT->IndexPalierPilier, ANumeroSrc, r, 0, AErreur);
}
