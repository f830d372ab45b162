#include "merge/tables/FusionMEFGEP.h"

#include "merge/tables/FusionMiroirGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"

void TFusionMEFGEP::FusionnerArticleType(uint32_t ANumeroSrc, const TypeMEFGEP& AArticle,
                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeMEFGEP r = AArticle;
    if (!fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiMEFStat4GEP>(), r.NumeroMEFStat4)) return;
    TrouverOuCreer(FTableDestT->IndexCodes, ANumeroSrc, r, 0, AErreur);
}
