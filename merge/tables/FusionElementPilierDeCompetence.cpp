#include "merge/tables/FusionElementPilierDeCompetence.h"

#include "tables/competences/TableBrv_Palier.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

void TFusionElementPilierDeCompetence::FusionnerArticleType(uint32_t ANumeroSrc,
                                                            const TypeElementPilierDeCompetence& AArticle,
                                                            ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeElementPilierDeCompetence e = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiPalier>(), e.NumeroPalier, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiPilierDeCompetence>(), e.NumeroPilierDeCompetence, true))
        return;
    TrouverOuCreer(FTableDestT->IndexPilierPalierOrdre, ANumeroSrc, e, 0, AErreur);
}
