#include "merge/tables/FusionRelationMatiereMEFGEP.h"

#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"

void TFusionRelationMatiereMEFGEP::FusionnerArticleType(uint32_t ANumeroSrc,
                                                        const TypeRelationMatiereMEFGEP& AArticle,
                                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationMatiereMEFGEP r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiMatiereGEP>(), r.NumeroMatiereGEP, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMEFGEP>(), r.NumeroMEFGEP, true))
        return;
    TrouverOuCreer(FTableDestT->IndexMatiereMEFModalite, ANumeroSrc, r, 0, AErreur);
}
