#include "merge/tables/FusionRelationRencontreResponsable.h"

#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/people/TableBrv_Responsable.h"

void TFusionRelationRencontreResponsable::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationRencontreResponsable& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationRencontreResponsable r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiRencontre>(), r.NumeroRencontre, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiResponsable>(), r.NumeroResponsable, true))
        return;
    TrouverOuCreer(FTableDestT->IndexRencontreResponsable, ANumeroSrc, r, 0, AErreur);
}
