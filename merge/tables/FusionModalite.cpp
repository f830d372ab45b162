#include "merge/tables/FusionModalite.h"

#include "merge/tables/FusionMiroirGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"

void TFusionModalite::FusionnerArticleType(uint32_t ANumeroSrc, const TypeModalite& AArticle,
                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeModalite m = AArticle;
    if (!fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiModaliteGEP>(), m.NumeroModaliteGEP)) return;
    const uint32_t dest =
        TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexCode, ANumeroSrc, m, AErreur);
    EcraserPredefiniEnConversion(dest, m, AErreur);
}
