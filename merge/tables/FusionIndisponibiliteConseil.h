#pragma once
// The unavailabilities of a council, in council places of its session: converted from the
// source session's places to the destination session's. One whose source session has no start
// date or day length, or whose places have no destination, is left out without error.

#include "merge/FusionBases.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"

class TBaseXiBrv;

class TFusionIndisponibiliteConseil
    : public TFusionTable<TypeIndisponibiliteConseil, TXiIndisponibiliteConseil> {
public:
    explicit TFusionIndisponibiliteConseil(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeIndisponibiliteConseil& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // The session of a council of the base; zeros when either is missing.
    static TypeSessionConseil SessionDuConseil(TBaseXiBrv* ABase, uint32_t AConseil);
};
