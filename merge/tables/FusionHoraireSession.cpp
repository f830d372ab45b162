#include "merge/tables/FusionHoraireSession.h"

#include "tables/marks/TableBrv_SessionConseil.h"

void TFusionHoraireSession::FusionnerArticleType(uint32_t ANumeroSrc, const TypeHoraireSession& AArticle,
                                                 ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeHoraireSession h = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiSessionConseil>(), h.NumeroSession, true)) return;
    TrouverOuCreer(FTableDestT->IndexSessionPlacePosition, ANumeroSrc, h, 0, AErreur);
}
