#include "merge/tables/FusionPeriodeNotation.h"

void TFusionPeriodeNotation::FusionnerArticleType(uint32_t ANumeroSrc, const TypePeriodeNotation& AArticle,
                                                  ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, AArticle,
                            OCPN_Expl_HorsPeriode, AErreur);
}
