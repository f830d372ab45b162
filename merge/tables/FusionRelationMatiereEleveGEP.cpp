#include "merge/tables/FusionRelationMatiereEleveGEP.h"

#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"

void TFusionRelationMatiereEleveGEP::FusionnerArticleType(uint32_t ANumeroSrc,
                                                          const TypeRelationMatiereEleveGEP& AArticle,
                                                          ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationMatiereEleveGEP r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiEleveGEP>(), r.NumeroEleveGEP, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMatiereGEP>(), r.NumeroMatiereGEP, true))
        return;
    TrouverOuCreer(FTableDestT->IndexEleveRangMatiere, ANumeroSrc, r, 0, AErreur);
}
