#include "merge/tables/FusionPrefsOptim.h"

#include "queries/schema/BaseXiBrv.h"

void TFusionPrefsOptim::FusionnerArticleType(uint32_t ANumeroSrc, const TypePrefsOptim& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    TypePrefsOptim article = AArticle;
    if (!FusionBases()->TranslaterCle(TBaseXiBrv::ClasseTableRessource(article.GenreRessource),
                                      article.NumeroRessource, true))
        return;
    TrouverOuCreer(FTableDestT->IndexRessource, ANumeroSrc, article, 0, AErreur);
}
