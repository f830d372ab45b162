#include "merge/tables/FusionModalite.h"

#include "tables/mirrors/TableBrv_ModaliteGEP.h"

void TFusionModalite::FusionnerArticleType(uint32_t ANumeroSrc, const TypeModalite& AArticle,
                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeModalite m = AArticle;
    if (ParametresFusion()->ModeEnCours() != MF_Conversion)
        m.NumeroModaliteGEP = 0;
    else if (!FusionBases()->TranslaterCle(ClassOf<TXiModaliteGEP>(), m.NumeroModaliteGEP, false))
        return;
    const uint32_t dest =
        TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexCode, ANumeroSrc, m, AErreur);
    EcraserPredefiniEnConversion(dest, m, AErreur);
}
