#include "merge/tables/FusionModificationRessource.h"

#include "queries/schema/BaseXiBrv.h"

void TFusionModificationRessource::FusionnerArticleType(uint32_t ANumeroSrc,
                                                        const TypeModificationRessource& AArticle,
                                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeModificationRessource m = AArticle;
    const TClassXiCS classe = TBaseXiBrv::ClasseTableRessourceEx(m.GenreRessourceEx);
    if (!classe || !FusionBases()->TranslaterCle(classe, m.NumeroRessource, true)) return;
    TrouverOuCreer(FTableDestT->IndexRessourceGenre, ANumeroSrc, m, 0, AErreur);
}
