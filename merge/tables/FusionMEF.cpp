#include "merge/tables/FusionMEF.h"

#include "merge/tables/FusionMiroirGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/references/TableBrv_Niveau.h"

void TFusionMEF::FusionnerArticleType(uint32_t ANumeroSrc, const TypeMEF& AArticle,
                                      ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeMEF m = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiNiveau>(), m.NumeroNiveau, false) ||
        !fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiMEFGEP>(), m.NumeroMEFGEP))
        return;
    TrouverOuCreer(FTableDestT->IndexCodes, ANumeroSrc, m, 0, AErreur);
}
