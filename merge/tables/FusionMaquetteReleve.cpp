#include "merge/tables/FusionMaquetteReleve.h"

#include "tables/establishment/TableBrv_Entete.h"

void TFusionMaquetteReleve::FusionnerArticleType(uint32_t ANumeroSrc, const TypeMaquetteReleve& AArticle,
                                                 ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeMaquetteReleve m = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiEntete>(), m.NumeroEntete, true)) return;
    uint32_t dest = 0;
    if (m.OrigineCreation == TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard)
        TrouverOuCreerMultiIndex({FTableDestT->IndexOrigine, FTableDestT->IndexLibelle}, AErreur, dest,
                                 {1, 0}, m, ANumeroSrc);
    else
        TrouverOuCreer(FTableDestT->IndexLibelle, ANumeroSrc, m, dest, 0, AErreur);
}
