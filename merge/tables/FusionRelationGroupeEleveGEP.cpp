#include "merge/tables/FusionRelationGroupeEleveGEP.h"

#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"

void TFusionRelationGroupeEleveGEP::FusionnerArticleType(uint32_t ANumeroSrc,
                                                         const TypeRelationGroupeEleveGEP& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationGroupeEleveGEP r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiEleveGEP>(), r.NumeroEleveGEP, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiGroupeGEP>(), r.NumeroGroupeGEP, true))
        return;
    TrouverOuCreer(FTableDestT->IndexEleveGroupe, ANumeroSrc, r, 0, AErreur);
}
