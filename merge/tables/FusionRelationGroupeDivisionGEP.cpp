#include "merge/tables/FusionRelationGroupeDivisionGEP.h"

#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"

void TFusionRelationGroupeDivisionGEP::FusionnerArticleType(uint32_t ANumeroSrc,
                                                            const TypeRelationGroupeDivisionGEP& AArticle,
                                                            ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationGroupeDivisionGEP r = AArticle;
    const TClassXiCS groupes =
        r.GenreRelationRessourceGEP == tgr_ClassePartie ? ClassOf<TXiDivisionGEP>() : ClassOf<TXiGroupeGEP>();
    if (!FusionBases()->TranslaterCle(groupes, r.NumeroGroupe, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiDivisionGEP>(), r.NumeroDivision, true))
        return;
    TrouverOuCreer(FTableDestT->IndexGenreGroupeDivision, ANumeroSrc, r, 0, AErreur);
}
