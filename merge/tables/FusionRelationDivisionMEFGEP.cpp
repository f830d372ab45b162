#include "merge/tables/FusionRelationDivisionMEFGEP.h"

#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"

void TFusionRelationDivisionMEFGEP::FusionnerArticleType(uint32_t ANumeroSrc,
                                                         const TypeRelationDivisionMEFGEP& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationDivisionMEFGEP r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiDivisionGEP>(), r.NumeroDivision, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMEFGEP>(), r.NumeroMEF, true))
        return;
    TrouverOuCreer(FTableDestT->IndexDivisionMEF, ANumeroSrc, r, 0, AErreur);
}
