#include "merge/tables/FusionPreselectionSemaine.h"

void TFusionPreselectionSemaine::FusionnerArticleType(uint32_t ANumeroSrc,
                                                      const TypePreselectionSemaine& AArticle,
                                                      ComPtr<IErreur>& AErreur) {
    TrouverOuCreer(FTableDestT->IndexLibelle, ANumeroSrc, AArticle, 0, AErreur);
}
