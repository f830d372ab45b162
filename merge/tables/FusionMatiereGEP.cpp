#include "merge/tables/FusionMatiereGEP.h"

#include "tables/establishment/TableBrv_EtablissementBase.h"

void TFusionMatiereGEP::FusionnerArticleType(uint32_t ANumeroSrc, const TypeMatiereGEP& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeMatiereGEP r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiEtablissementBase>(), r.NumeroEtablissementBase, true))
        return;
    uint32_t dest = 0;
    TrouverOuCreerMultiIndex({FTableDestT->IndexEtablissementCode, FTableDestT->IndexEtablissementMatricule},
                             AErreur, dest, {}, r, ANumeroSrc);
}
