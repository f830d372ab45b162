#include "merge/tables/FusionIndisponibiliteConseil.h"

#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"

void TFusionIndisponibiliteConseil::FusionnerArticleType(uint32_t ANumeroSrc,
                                                         const TypeIndisponibiliteConseil& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TCustomFusionBasesTlx* fusion = fusion_tlx::Fusion(FusionBases());
    TypeIndisponibiliteConseil u = AArticle;
    const TypeSessionConseil source = SessionDuConseil(fusion->BaseBrvSrc(), u.NumeroConseil);
    if (!fusion->TranslaterCle(ClassOf<TXiConseilDeClasse>(), u.NumeroConseil, true)) return;
    const TypeSessionConseil dest = SessionDuConseil(fusion->BaseBrvDest(), u.NumeroConseil);
    if (double(source.DateDebut) == 0 || source.DureeParJour == 0) return;
    if (!fusion->PlageCorrespondanteDansSessionConseil(source.DureeParJour, source.PlacesParSequence,
                                                       dest.DureeParJour, dest.PlacesParSequence,
                                                       source.DateDebut, u.PlaceDebut, u.PlaceFin))
        return;
    CreerArticleDest(ANumeroSrc, u, AErreur);
}

TypeSessionConseil TFusionIndisponibiliteConseil::SessionDuConseil(TBaseXiBrv* ABase, uint32_t AConseil) {
    TypeConseilDeClasse conseil{};
    TypeSessionConseil session{};
    if (AConseil != 0 && ABase->XiConseilDeClasse()->TryLireArticle(AConseil, conseil) &&
        conseil.NumeroSession != 0 &&
        ABase->XiSessionConseil()->TryLireArticle(conseil.NumeroSession, session))
        return session;
    return {};
}
